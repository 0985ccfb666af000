/*
 * Puts a stored style sheet on the whole application and takes it off again when an active skin is
 * destroyed.
 */
#include "platform/skin_data.h"

#include <QApplication>
#include <QFile>

TSkinData::TSkinData(QWidget* parent) : QWidget(parent) {
  hide();
}

TSkinData::~TSkinData() {
  if (active_) qApp->setStyleSheet(QString());
}

void TSkinData::Loaded() {
  if (!active_) return;
  QFile skin(skin_stream_);
  if (!skin.open(QIODevice::ReadOnly | QIODevice::Text)) {
    // This also keeps the destructor from clearing a style sheet that this skin did not set.
    active_ = false;
    return;
  }
  qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
}
