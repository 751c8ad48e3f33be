#include "Cli.h"
#include "common/I18n.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <malloc.h>

int main(int argc, char** argv) {
    // Batch work allocates and frees many large images: with a fixed
    // threshold each goes back to the system when freed instead of staying
    // in the heap (glibc would otherwise raise the threshold as it goes).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    QCoreApplication app(argc, argv);
    // The companion speaks English (the window starts in traditional Chinese).
    i18n::set_language(QStringLiteral("en"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = run_cli(app.arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return code;
}
