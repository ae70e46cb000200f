#include "engine/FileUtils.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <filesystem>

#include "engine/PlistReader.h"

namespace engine {

namespace {

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

FileUtils& FileUtils::getInstance()
{
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils()
{
    std::error_code error;
    writablePath_ = withSlash(std::filesystem::current_path(error).string());
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    searchPaths_.clear();
    for (const auto& path : paths)
        addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    // Kept absolute, so that a full path found through it is final: looking it up again (as
    // the readers do) must not prefix the search path a second time.
    std::error_code error;
    const std::filesystem::path absolute = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, error);
    std::string normalised = withSlash(error ? path : absolute.lexically_normal().string());
    if (front)
        searchPaths_.insert(searchPaths_.begin(), normalised);
    else
        searchPaths_.push_back(normalised);
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return std::string();
    if (isAbsolutePath(filename))
        return filename;
    for (const auto& folder : searchPaths_) {
        std::string candidate = folder + filename;
        if (isRegularFile(candidate))
            return candidate;
    }
    // Without search paths a relative name is looked up from the working folder.
    if (searchPaths_.empty() && isRegularFile(filename))
        return filename;
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return isRegularFile(fullPathForFilename(filename));
}

std::string FileUtils::getWritablePath() const { return writablePath_; }

void FileUtils::setWritablePath(const std::string& path)
{
    // Kept absolute: a relative name would be looked up among the asset folders by the
    // readers (a save never found) and would move with the working folder.
    std::error_code error;
    const std::filesystem::path absolute = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, error);
    writablePath_ = withSlash(error ? path : absolute.lexically_normal().string());
    // Savers open files inside it straight away, so make sure it is there.
    if (!writablePath_.empty())
        std::filesystem::create_directories(writablePath_, error);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    if (!isRegularFile(path))
        return {};
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::vector<unsigned char> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    std::vector<unsigned char> data = getDataFromFile(filename);
    return PlistReader::readMap(data.data(), data.size());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const
{
    std::vector<unsigned char> data = getDataFromFile(filename);
    return PlistReader::readVector(data.data(), data.size());
}

} // namespace engine
