#pragma once
// Pictures of the help pages: the icons the pages show beside each command
// and a sample board, as PNG files named for the pages' <img> tags.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include "resource_set.h"

std::vector<std::pair<QString, QByteArray>> HelpPictures(const TResourceSet& module);
