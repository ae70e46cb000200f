#include "engine/FileUtils.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <system_error>
#include <filesystem>

#include "engine/PlistReader.h"
#include "engine/ZipArchive.h"

namespace engine {

namespace {

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

std::string absoluteOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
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
    sources_.clear();
    for (const auto& path : paths)
        addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    // Kept absolute, so that a full path found through it is final: looking it up again (as
    // the readers do) must not prefix the search path a second time.
    const std::size_t inside = path.find("!/");
    const std::string archivePath = absoluteOf(path.substr(0, inside));
    std::string shown;
    Source source;
    if (!path.empty() && isRegularFile(archivePath)) {
        const std::string folder = inside == std::string::npos ? std::string() : path.substr(inside + 2);
        std::string problem;
        source.archive = ZipArchive::open(archivePath, folder, problem);
        shown = folder.empty() ? archivePath : archivePath + "!/" + folder;
    } else {
        source.folder = withSlash(path.empty() ? path : absoluteOf(path));
        shown = source.folder;
    }
    searchPaths_.insert(front ? searchPaths_.begin() : searchPaths_.end(), shown);
    sources_.insert(front ? sources_.begin() : sources_.end(), std::move(source));
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

const FileUtils::Source* FileUtils::sourceOf(const std::string& filename) const
{
    for (const Source& source : sources_) {
        if (source.archive ? source.archive->contains(filename) : isRegularFile(source.folder + filename))
            return &source;
    }
    return nullptr;
}

std::string FileUtils::extracted(const ZipArchive& archive, const std::string& filename) const
{
    // Only names that stay inside the cache are extracted.
    const std::filesystem::path name = std::filesystem::path(filename).lexically_normal();
    if (name.is_absolute() || name.empty() || *name.begin() == "..")
        return std::string();
    // One copy per name: a name always resolves to the first source holding it, so the cache
    // never grows beyond one pack, and a copy left by an earlier run is rewritten on first use.
    const std::filesystem::path target = std::filesystem::path(writablePath_) / "asset-cache" / name;
    const std::string origin = archive.path() + "!/" + archive.folder();
    auto done = extractedThisRun_.find(target.string());
    if (done != extractedThisRun_.end() && done->second == origin)
        return target.string();
    const auto bytes = archive.read(filename);
    if (!bytes)
        return std::string();
    // Written beside the copy and moved into place, so a reader never sees half a file.
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    const std::filesystem::path part = target.string() + ".part";
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    out.close();
    if (!out.fail())
        std::filesystem::rename(part, target, error);
    if (out.fail() || error) {
        std::filesystem::remove(part, error);
        return std::string();
    }
    extractedThisRun_[target.string()] = origin;
    return target.string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return std::string();
    if (isAbsolutePath(filename))
        return filename;
    if (const Source* source = sourceOf(filename))
        return source->archive ? extracted(*source->archive, filename) : source->folder + filename;
    // Without search paths a relative name is looked up from the working folder.
    if (sources_.empty() && isRegularFile(filename))
        return filename;
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    if (filename.empty())
        return false;
    if (isAbsolutePath(filename) || sources_.empty())
        return isRegularFile(filename);
    return sourceOf(filename) != nullptr;
}

std::string FileUtils::getWritablePath() const { return writablePath_; }

void FileUtils::setWritablePath(const std::string& path)
{
    // Kept absolute: a relative name would be looked up among the asset folders by the
    // readers (a save never found) and would move with the working folder.
    writablePath_ = withSlash(path.empty() ? path : absoluteOf(path));
    // Savers open files inside it straight away, so make sure it is there.
    std::error_code error;
    if (!writablePath_.empty())
        std::filesystem::create_directories(writablePath_, error);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    if (!filename.empty() && !isAbsolutePath(filename)) {
        const Source* source = sourceOf(filename);
        if (source && source->archive)
            return source->archive->read(filename).value_or(std::vector<unsigned char>());
    }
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
