/*
 * Builds the guide database's path by appending a fixed file name to the folder.
 */
#include "guide/guide_file.h"

QString guideFilePath(const QString& folder) { return folder + QStringLiteral("/guide.sqlite"); }
