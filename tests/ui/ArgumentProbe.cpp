// Starts as the program does and says what it made of the design named on its command line:
// "found" or "missing" for the file, then the name as the window would show it, in UTF-8.
// tests/ui/CommandLineTest.cpp runs it with names the ANSI code page of Windows cannot hold.
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ui/files/CommandLine.h"
#include "ui/files/SystemText.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const sorvel::StartRequest request =
      sorvel::ReadCommandLine(sorvel::ProgramArguments(argc, argv));
  if (!request.designFile) {
    std::fputs("no design named\n", stderr);
    return 1;
  }
  std::error_code error;
  const bool found = std::filesystem::is_regular_file(*request.designFile, error);
  std::printf("%s\n%s\n", found ? "found" : "missing",
              sorvel::ShownFileName(*request.designFile).toUtf8().constData());
  return 0;
}
