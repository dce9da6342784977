// The program with a driver inside: its own main, renamed, so that the
// driven build starts, registers and serves the host exactly as the real
// executable does.

#include "WindowDriver.h"

#define main verdalineMain
#include "app/main.cpp"
#undef main

int main(int argc, char** argv)
{
    Drive::install();
    return verdalineMain(argc, argv);
}
