// The multi-line text control.
//
// Its text is read and written whole, as bytes of the ANSI code page with CR LF line breaks.
// Lines wrap at the right edge, no scroll bar shows, Enter starts a new line, Tab moves the focus
// on, and a selection shows only while the control has the focus.
#pragma once

#include <QPlainTextEdit>

#include <optional>
#include <string>

class TMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo(QWidget* parent = nullptr);

  std::string GetText() const;
  // Leaves the control exactly as it is, caret, selection and scrolling included, when it holds
  // these bytes already: the bytes it was last given, while nobody has edited it since, or else
  // text that shows just what these bytes show, whatever bytes it came from. When the replacement
  // itself fails, the control is left empty and the failure passes on.
  void SetText(const std::string& bytes);

  // Makes this the focus of its window and activates the window. Throws EInvalidOperation,
  // changing nothing, when this control or its window is hidden or disabled.
  void SetFocus();
  void SelectAll();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct TGivenBytes {
    std::string Bytes;
    int CodePage;
  };

  bool Shows(const QString& text) const;
  void Replace(const QString& text);
  void StartAfresh();
  void ForgetGivenBytesOnEdit();

  // Reading the text back is lossy (a character that the code page lacks reads as "?"), so
  // whether the control holds some bytes is judged on the bytes it was given, and else on the
  // text that it shows.
  std::optional<TGivenBytes> given_;
};
