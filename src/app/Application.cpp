#include "Application.h"

#include "MainWindow.h"
#include "common/I18n.h"
#include "common/UserPreferences.h"
#include "dialogs/Dialogs.h"
#include "project/core/ClassUtility.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

void init_app_resources() {
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)done;
}

int run_application(const QStringList& files) {
    // The language chosen last; traditional Chinese the first time.
    i18n::set_language(QStringLiteral("zh"));
    i18n::set_language(user_preferences::language());
    init_app_resources();

    // Qt reads none of the command line (its own options included): the
    // only arguments are files to open.
    static int argc = 1;
    static char name[] = "plyscope";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);

    QSplashScreen splash(QPixmap(QStringLiteral(":/icon/window_icon")), Qt::WindowStaysOnTopHint);
    splash.show();
    QApplication::processEvents();

    // The shared sealed-text codec of the side files, made once for the run.
    InstallationSettings settings = InstallationSettings::load();
    QString problem;
    std::shared_ptr<plyscope::project::ClassUtility> utility;
    if (settings.ensureSealedTextSecrets(&problem)) {
        if (const auto secrets = settings.sealedText(&problem))
            utility = std::make_shared<plyscope::project::ClassUtility>(*secrets);
    }
    MainWindow window(settings, utility);
    window.show();
    splash.finish(&window);
    // Told over the main window once the splash screen (always on top) is
    // gone, so that it cannot hide the message.
    if (!utility)
        QTimer::singleShot(0, &window, [&window, problem] {
            dialogs().warning(&window, QStringLiteral("Plyscope"),
                              i18n::t(QStringLiteral("NoPassPhraseStart")).arg(problem));
        });
    // Work a session left unsaved when it ended is offered first; files named
    // on the command line open when none is restored.
    QTimer::singleShot(0, &window, [&window, files] {
        if (!window.offer_restore() && !files.isEmpty())
            window.open_paths(files);
    });
    return app.exec();
}
