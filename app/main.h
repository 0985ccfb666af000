// The main window: the text to convert above, the converted text below, the four commands at the
// right, and the skin.
#pragma once

#include <string>

#include "platform/button.h"
#include "platform/events.h"
#include "platform/form.h"
#include "platform/memo.h"
#include "platform/skin_data.h"

class TForm1 : public TForm {
  Q_OBJECT

 public:
  // Filled from the stored form; the form owns them.
  TButton* Button1;
  TButton* Button2;
  TButton* Button3;
  TButton* Button4;
  TMemo* edit1;
  TMemo* edit2;
  TSkinData* SkinData1;

  // Bound by name from the stored form.
  Q_INVOKABLE void Button1Click(TObject* Sender);
  Q_INVOKABLE void Button2Click(TObject* Sender);
  Q_INVOKABLE void Button3Click(TObject* Sender);
  Q_INVOKABLE void Button4Click(TObject* Sender);
  Q_INVOKABLE void FormClose(TObject* Sender, TCloseAction& Action);

  // Builds the window from its stored form.
  TForm1();

 private:
  using TConverter = std::string (*)(const std::string& text);

  // One press of any of the four commands: they differ only in the converter.
  void ConvertEdit1IntoEdit2(TConverter converter);
};

extern TForm1* Form1;
