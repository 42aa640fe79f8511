// A fresh folder under the system's temporary folder for one test, removed with everything in it
// when the test ends; optionally entered as the current folder for the test's duration.
#pragma once
#include <filesystem>
#include <string>

class TempFolder {
  public:
    // `enter`: make it the current folder until destruction (the old one is restored).
    explicit TempFolder(bool enter = false);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return root; }
    // `relative` below the folder, as a string.
    std::string at(const std::string& relative) const { return (root / relative).string(); }

    // Writes the bytes into the file `relative` (folders are made as needed).
    void writeBytes(const std::string& relative, const std::string& bytes) const;
    // The whole content of the file `relative` (empty when it does not exist).
    std::string readBytes(const std::string& relative) const;
    void makeFolder(const std::string& relative) const;

  private:
    std::filesystem::path root;
    std::filesystem::path previous;
    bool entered;
};
