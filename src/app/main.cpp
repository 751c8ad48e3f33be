#include "Application.h"

#include <QFile>

// plyscope [FILE.pkg | IMAGE...]: the files are opened as the Open menu would.
int main(int argc, char** argv) {
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QFile::decodeName(argv[i]);
    return run_application(files);
}
