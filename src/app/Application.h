#pragma once

// Registers the compiled-in icons, splash image and help page (":/icon/…",
// ":/help/…"). Safe to call more than once.
void init_app_resources();

// Starts the GUI: text table, resources, application object, splash screen,
// installation settings, main window, event loop. Answers the exit code.
int run_application();
