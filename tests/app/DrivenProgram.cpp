// The program with a driver inside: its own main, renamed, so that the
// driven build starts, registers and serves the host exactly as the real
// executable does. ZELTO_DRIVE_MEMORY (bytes) pins the memory a document may
// take, so that what the program refuses does not depend on the machine.

#include "WindowDriver.h"
#include "window/HostImageExchange.h"

#include <cstdlib>

#define main verdalineMain
#include "app/main.cpp"
#undef main

int main(int argc, char** argv)
{
    if (const char* memory = std::getenv("ZELTO_DRIVE_MEMORY"))
        Zelto::Window::HostImageExchange::setDocumentMemoryLimit(std::strtoull(memory, nullptr, 10));
    Drive::install();
    return verdalineMain(argc, argv);
}
