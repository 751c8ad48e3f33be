#pragma once
#include <QString>

// The application's identity, handed from the main window to the windows and
// dialogs that show the program name or the window icon.
struct InitArg {
    // Title of the main window and of the calibration and levelling dialogs.
    QString program_name = QStringLiteral("Plyscope");
    // Folder prefix of the window-icon file "favicon.ico"; empty means the
    // working folder.
    QString init_path;
};
