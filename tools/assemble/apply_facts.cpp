/*
 * Brings the assembled pairs into line with the facts, changing the caller's map in place and
 * logging every pair that is added, dropped or given another value. Forbidden pairs go first, then
 * the named pairs are written over what is left, then crowded values are cut down, and a last pass
 * only checks that the required keys are present. The order matters: trimming reads the origin
 * that setting the named pairs leaves behind, and the check has to see the result of both
 * removals. Contradictory facts end in an exception, by which time the map may already be partly
 * changed.
 */
#include "assemble/apply_facts.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "common/code_list.h"

namespace {

constexpr std::size_t kMostKeysOfAValue = 3;

class FactApplier {
 public:
  FactApplier(const TradSimpFacts& facts, const CodePage& big5, const CodePage& gbk,
              Assembly& assembly, std::ostream& log)
      : facts_(facts), big5_(big5), gbk_(gbk), assembly_(assembly), log_(log) {}

  void Run() {
    DropRuledOut();
    SetNamedPairs();
    TrimCrowdedValues();
    RequireKeys();
  }

 private:
  std::string Named(int32_t code) const { return HexCode(code) + " " + gbk_.Decode(code).value(); }

  std::string Pair(int32_t key, int32_t value) const { return Named(key) + " -> " + Named(value); }

  // The Big5 code of the key's character when the Big5-to-GB table turns that code into this
  // table's value for the key.
  std::optional<int32_t> Big5CodeThroughTable(int32_t key) const {
    const auto big5_code = big5_.Encode(gbk_.Decode(key).value());
    // Codes on either list are settled before this table is consulted, so the Big5 rules in
    // RuledOut put no limit on their keys.
    if (!big5_code || facts_.Big5Exceptions.count(*big5_code) || facts_.Big5Keep.count(*big5_code))
      return std::nullopt;
    return big5_code;
  }

  // Why no key may have this pair, or nothing when it may.
  std::optional<std::string> RuledOut(int32_t key, int32_t value) const {
    if (key < facts_.LowestKey || key > facts_.HighestKey) return "key out of range";
    if (value < facts_.LowestValue || value > facts_.HighestValue) return "value out of range";
    if (facts_.NoKeys.count(key)) return "no key";
    if (facts_.NoValues.count(value)) return "no value";
    // Only values listed in ExactValues are restricted here; any other value passes this test
    // whatever its key.
    if (auto exact = facts_.ExactValues.find(value);
        exact != facts_.ExactValues.end() && !exact->second.count(key))
      return "not among the value's keys";
    // Both Big5 rules bind only keys whose character goes through the table from Big5. A variant
    // that Big5 lacks may still take a value that no Big5 code reaches.
    const auto big5_code = Big5CodeThroughTable(key);
    if (big5_code && facts_.Big5Unreached.count(value)) return "no Big5 code reaches the value";
    if (auto group = facts_.Big5Groups.find(value);
        big5_code && group != facts_.Big5Groups.end() && !group->second.count(*big5_code))
      return "not in the value's Big5 group";
    return std::nullopt;
  }

  void DropRuledOut() {
    for (auto pair = assembly_.begin(); pair != assembly_.end();) {
      if (auto why = RuledOut(pair->first, pair->second.Value)) {
        // Logged before the erase, which invalidates the iterator; erase then returns the next
        // pair, so only the other branch advances.
        log_ << "drop " << Pair(pair->first, pair->second.Value) << ": " << *why << "\n";
        pair = assembly_.erase(pair);
      } else {
        ++pair;
      }
    }
  }

  void SetNamedPairs() {
    for (const auto& [key, value] : facts_.Pairs) {
      // Named pairs must pass the same rules as the assembled ones, so two facts that disagree
      // stop the run instead of one quietly winning.
      if (auto why = RuledOut(key, value))
        throw std::runtime_error("the named pair " + Pair(key, value) + " is ruled out: " + *why);
      // try_emplace leaves an existing entry untouched, so the old value is still there to compare
      // and to log.
      auto [pair, added] = assembly_.try_emplace(key, AssembledValue{value, PairOrigin::Fact});
      if (added) {
        log_ << "add " << Pair(key, value) << "\n";
      } else if (pair->second.Value != value) {
        log_ << "set " << Pair(key, value) << ", not " << Named(pair->second.Value) << "\n";
        pair->second = {value, PairOrigin::Fact};
      } else {
        // The value was already right, but the origin must still become Fact, or TrimCrowdedValues
        // could drop the pair.
        pair->second.Origin = PairOrigin::Fact;
      }
    }
  }

  // The keys that a fact names stay; of the others, those from the variant list go before
  // those from the sources, and the highest codes first.
  void TrimCrowdedValues() {
    // A snapshot grouped by value, so erasing from assembly_ below does not disturb the loop.
    std::map<int32_t, std::vector<int32_t>> keys_of;
    for (const auto& [key, assembled] : assembly_) keys_of[assembled.Value].push_back(key);
    for (auto& [value, keys] : keys_of) {
      // DropRuledOut has already confined an ExactValues value to its listed keys, which may
      // number more than three.
      if (keys.size() <= kMostKeysOfAValue || facts_.ExactValues.count(value)) continue;
      // Sorts ascending with false before true: unprotected keys lead, variant-list keys come
      // before source keys, and the negated code puts higher codes first. Unprotected keys 0x8147
      // from the sources and 0x9000 and 0x9100 from the variant list rank 0x9100, 0x9000, 0x8147.
      const auto drop_rank = [&](int32_t key) {
        return std::tuple(Protected(key), assembly_.at(key).Origin != PairOrigin::VariantList,
                          -key);
      };
      std::sort(keys.begin(), keys.end(),
                [&](int32_t a, int32_t b) { return drop_rank(a) < drop_rank(b); });
      // Drops just the surplus at the front: with five keys, i takes 0 and 1 and the last three
      // stay.
      for (std::size_t i = 0; i + kMostKeysOfAValue < keys.size(); ++i) {
        // Protected keys sort last, so meeting one here means that it and all the keys after it,
        // at least four, are protected.
        if (Protected(keys[i]))
          throw std::runtime_error(Named(value) + " keeps more than three named keys");
        log_ << "drop " << Pair(keys[i], value) << ": more than three keys\n";
        assembly_.erase(keys[i]);
      }
    }
  }

  // The key must still be in assembly_, since at() throws otherwise; callers ask before they
  // erase.
  bool Protected(int32_t key) const {
    return assembly_.at(key).Origin == PairOrigin::Fact || facts_.Keys.count(key);
  }

  void RequireKeys() {
    for (int32_t key : facts_.Keys)
      if (!assembly_.count(key)) throw std::runtime_error("no value for the key " + Named(key));
  }

  const TradSimpFacts& facts_;
  const CodePage& big5_;
  const CodePage& gbk_;
  Assembly& assembly_;
  std::ostream& log_;
};

}  // namespace

void ApplyFacts(const TradSimpFacts& facts, const CodePage& big5, const CodePage& gbk,
                Assembly& assembly, std::ostream& log) {
  FactApplier(facts, big5, gbk, assembly, log).Run();
}
