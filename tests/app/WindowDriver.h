#pragma once

// Drives the effect window inside the program as a person would. The driven
// build of the program starts exactly as the real one; once its effect
// window shows, the script named by ZELTO_DRIVE runs with QTest's mouse and
// keyboard, answers the dialogs it expects, and writes what it saw as a
// JSON object to the file ZELTO_DRIVE_REPORT (rewritten after every step,
// so a run that dies still leaves what it saw). ZELTO_DRIVE_ARG carries the
// script's argument.

namespace Drive {

// Registers the driver with every application object the program makes.
void install();

} // namespace Drive
