#pragma once
// plyscope-cli stitch: a panorama of tile images in batch, by the same
// stitching core as the splice window.
#include <QStringList>

class QTextStream;

// `args` are the command's own arguments; progress lines go to `err`.
// Throws std::runtime_error with the one closing line on bad input or
// failure; answers the exit status.
int stitch_command(const QStringList& args, QTextStream& err);

extern const char* const kStitchUsage;
