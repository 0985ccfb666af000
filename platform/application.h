// The application object: it owns the forms, shows the main form, runs the event loop, and shows
// what an event handler lets escape.
#pragma once

#include <QString>

#include <exception>
#include <memory>
#include <new>
#include <vector>

#include "platform/form.h"
#include "platform/show_commands.h"

class TApplication {
 public:
  // The one application object, reachable as Application while it lives. Needs a QtApplication,
  // which shows what escapes the handling of an event while the loop runs.
  TApplication();
  // Destroys the forms it owns, the last created first.
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The executable's file name without its extension: the caption of the error message box.
  const QString& Title() const { return title_; }
  TForm* MainForm() const { return main_form_; }

  // No module of this program installs an initialisation hook, so this has nothing to do.
  void Initialize() {}

  // Stores the new form in `reference` before constructing it, and sets it back to null when
  // the construction throws; the exception then passes on. The application owns the form; the
  // first form created is the main form, whose native window is created here, still hidden.
  template <class TFormClass>
  void CreateForm(TFormClass*& reference);

  // Shows the main form by the start-up show command and runs the event loop until Terminate.
  // SW_SHOWMAXIMIZED shows it maximised, SW_SHOWMINNOACTIVE minimised without activating it (it
  // comes back in its normal state when restored), anything else as it is stored.
  void Run(int show_command = SW_SHOWDEFAULT);
  // True while Run runs the loop, not while it shows the main form.
  bool Running() const { return running_; }

  // Ends the loop that Run runs. From then until Run starts it again, a click runs no handler:
  // input that waited while the main form closed still reaches its hidden buttons.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The error message box: the title as its caption and the exception's message as its text.
  void ShowException(const std::exception& error);

  // Runs an event handler for the class library. Qt does not carry exceptions through its event
  // loop, so one that leaves the handler is shown here and goes no further; false then.
  template <class Handler>
  bool RunEventHandler(Handler&& handler);

 private:
  void Own(TForm* form);

  QString title_;
  bool running_ = false;
  bool terminated_ = false;
  TForm* main_form_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference) {
  void* memory = ::operator new(sizeof(TFormClass));
  reference = static_cast<TFormClass*>(memory);
  try {
    ::new (memory) TFormClass();
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  Own(reference);
}

template <class Handler>
bool TApplication::RunEventHandler(Handler&& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& error) {
    ShowException(error);
    return false;
  }
}
