// Files written whole or not at all.
//
// A drawing or a template saved onto a full disk or a stick pulled out part way must not leave
// a cut-short file in place of the one it was to replace, nor a half-written one beside it:
// the maker would print it, or find it unreadable later, long after the message was gone.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace sorvel {

// `path` holds `bytes` afterwards; when false, it holds what it held before (or is still
// absent), and nothing is left beside it.
bool ReplaceFileWith(const QString& path, const QByteArray& bytes);

// What the maker is told when a file could not be written.
std::string WriteFailureText(const QString& path);

}  // namespace sorvel
