// The program: brings up the run-time and the application, creates the main window, and runs
// until the window closes.
#include "app/main.h"
#include "platform/application.h"
#include "platform/program.h"

int main() {
  return RunProgram([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
