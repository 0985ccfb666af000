#include "app/main.h"

#include <string>

#include "conversion/conversion.h"
#include "platform/animate_window.h"
#include "tables/code_pairs.h"
#include "ui_main.h"  // generated from main.ui

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Ui::TForm1 stored;
  stored.setupUi(this);
  Button1 = stored.Button1;
  Button2 = stored.Button2;
  Button3 = stored.Button3;
  Button4 = stored.Button4;
  edit1 = stored.edit1;
  edit2 = stored.edit2;
  SkinData1 = stored.SkinData1;
  Loaded();
}

void TForm1::Button1Click(TObject*) {
  ConvertEdit1IntoEdit2(Big5ToGB);
}

void TForm1::Button2Click(TObject*) {
  ConvertEdit1IntoEdit2(GBToBig5);
}

void TForm1::Button3Click(TObject*) {
  ConvertEdit1IntoEdit2(TradToSimp);
}

void TForm1::Button4Click(TObject*) {
  ConvertEdit1IntoEdit2(SimpToTrad);
}

// An exception from any step ends the press there and goes on to the button's dispatch; what the
// earlier steps did stays, and the two strings go with the stack.
void TForm1::ConvertEdit1IntoEdit2(TConverter converter) {
  LoadCodePairs();
  const std::string text = edit1->GetText();
  const std::string converted = converter(text);
  edit2->SetText(converted);
  edit1->SetFocus();
  edit1->SelectAll();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  AnimateWindow(Handle(), 200, AW_HIDE | AW_CENTER);
}
