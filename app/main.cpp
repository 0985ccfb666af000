#include "app/main.h"

#include "platform/animate_window.h"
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

void TForm1::Button1Click(TObject*) {}

void TForm1::Button2Click(TObject*) {}

void TForm1::Button3Click(TObject*) {}

void TForm1::Button4Click(TObject*) {}

void TForm1::FormClose(TObject*, TCloseAction&) {
  AnimateWindow(Handle(), 200, AW_HIDE | AW_CENTER);
}
