// The skin component: a Qt style sheet that, while active, gives the whole application its look,
// every window that opens later included.
//
// It has no look of its own. It is a widget only so that a stored form can hold it, and it stays
// hidden.
#pragma once

#include <QString>
#include <QWidget>

class TSkinData : public QWidget {
  Q_OBJECT
  Q_PROPERTY(bool Active MEMBER active_)
  // The resource path of the stored style sheet.
  Q_PROPERTY(QString SkinStream MEMBER skin_stream_)

 public:
  explicit TSkinData(QWidget* parent = nullptr);
  ~TSkinData() override;

  bool Active() const { return active_; }

  // Once its form is loaded: when active, styles the application with the stored skin; when the
  // skin cannot be read, switches itself off and the plain look stays.
  void Loaded();

 private:
  bool active_ = false;
  QString skin_stream_;
};
