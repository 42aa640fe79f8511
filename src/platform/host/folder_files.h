// The files and folders a folder holds, and the paths around them (the player's own levels, the
// file dialog). Paths here are the system's own (POSIX), taken as they stand.
#pragma once
#include <string>
#include <vector>

namespace platform {

// The names of the regular files in `folder` whose names end with `suffix` (".txt"; letters in
// either case: "LEVEL.TXT" too), without hidden files, sorted byte by byte. Empty when the
// folder is missing or cannot be read.
std::vector<std::string> filesInFolder(const std::string& folder, const std::string& suffix);

// The names of the folders in `folder` (a link to a folder counts as one), without hidden ones,
// sorted byte by byte. Empty when the folder is missing or cannot be read.
std::vector<std::string> foldersInFolder(const std::string& folder);
// True when `folder` is a folder whose entries this process may read and enter.
bool canListFolder(const std::string& folder);
// Makes the folder and every missing folder above it (readable by the user alone, as the user's
// data folder is made); true when the folder is there afterwards.
bool makeFolders(const std::string& folder);
// True when `path` names an existing file (or anything else that is not a folder).
bool fileExists(const std::string& path);

// `path` as an absolute path without "." or ".." components, repeated or trailing slashes; a
// relative path is taken from the current folder, "" is the current folder itself. ".." takes
// away the component before it by name (links are not resolved), "/.." is "/".
std::string absolutePath(const std::string& path);
// The folder that holds the absolute `path`: "/home/ada" for "/home/ada/levels", "/" for "/".
std::string parentFolder(const std::string& path);
// `name` in `folder`: folder + "/" + name, without doubling a slash at the folder's end (""
// is the current folder: the name alone).
std::string pathInFolder(const std::string& folder, const std::string& name);
// The last component of an absolute path ("levels" for "/home/ada/levels"; "/" for "/").
std::string lastComponent(const std::string& path);

// File names are the system's bytes (UTF-8); the framework's text is code page 1252. A name as
// text to show, its characters outside the code page left out; and a typed name (text) as the
// name the system spells it with.
std::string fileNameAsText(const std::string& name);
std::string fileNameFromText(const std::string& text);

}  // namespace platform
