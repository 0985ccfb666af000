// The form: a top-level window built from a stored form.
//
// A stored form sets Qt's own widget properties and the ones below; Loaded() applies them once
// all are set, as it binds the events that the stored form names.
#pragma once

#include <QString>
#include <QWidget>
#include <QWindow>

#include "platform/events.h"

class TForm : public QWidget {
  Q_OBJECT

 public:
  enum TFormBorderStyle { bsSizeable, bsSingle };
  Q_ENUM(TFormBorderStyle)
  // BorderIcons holds a combination of these.
  enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
  enum TColor { clBtnFace, clBtnHighlight };
  Q_ENUM(TColor)

 private:
  // The outer top-left corner on the screen.
  Q_PROPERTY(int Left MEMBER left_)
  Q_PROPERTY(int Top MEMBER top_)
  Q_PROPERTY(TFormBorderStyle BorderStyle MEMBER border_style_)
  Q_PROPERTY(int BorderIcons MEMBER border_icons_)
  Q_PROPERTY(TColor Color MEMBER color_)
  // The height of the form's font as the design measured it; where the font measures otherwise,
  // the layout scales by the ratio.
  Q_PROPERTY(int TextHeight MEMBER text_height_)

 public:
  TForm();

  TCloseEvent OnClose;

  // The form's native window, created here when it does not exist yet.
  QWindow* Handle();

  // Applies the stored form's settings and binds its events: OnClick of each button and OnClose
  // of the form to the methods of this form that the stored form names. Throws when a named
  // method does not exist.
  void Loaded();

 protected:
  // The close sequence: the close event gets the action caHide and may change it; caNone keeps
  // the form open, any other action on the main form ends the application.
  void closeEvent(QCloseEvent* event) override;

 private:
  void ScaleToFont();
  void ApplyFrame();
  void BindEvents();

  int left_ = 0;
  int top_ = 0;
  TFormBorderStyle border_style_ = bsSizeable;
  int border_icons_ = biSystemMenu | biMinimize | biMaximize;
  TColor color_ = clBtnFace;
  int text_height_ = 0;
};
