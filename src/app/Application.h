#pragma once
#include <QStringList>

// Registers the compiled-in icons, splash image and help page (":/icon/…",
// ":/help/…"). Safe to call more than once.
void init_app_resources();

// Starts the GUI: text table, resources, application object, splash screen,
// installation settings, main window, event loop. `files` (a .pkg project or
// layer pictures, as a file manager passes them) are opened once the window
// shows. Answers the exit code.
int run_application(const QStringList& files = {});
