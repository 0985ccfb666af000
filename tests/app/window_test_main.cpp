// One Qt application object of the program's own kind for the whole run, on the offscreen
// platform unless told otherwise.
#include <gtest/gtest.h>

#include "platform/qt_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QtApplication qt(argc, argv);
  return RUN_ALL_TESTS();
}
