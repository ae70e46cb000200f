#include "engine/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/AssetReport.h"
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

// The whole file, read with plain system calls: a read that fails (a device, a file gone bad
// on the disk) is an error with its reason, never a short file taken for whole.
bool readPlainFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& problem)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    unsigned char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            problem = "cannot read " + path + ": " + std::strerror(errno);
            break;
        }
        if (got == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(got) > FileUtils::maxFileBytes) {
            problem = "cannot read " + path + ": it is larger than " + std::to_string(FileUtils::maxFileBytes) + " bytes";
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(fd);
    if (!problem.empty())
        bytes.clear();
    return problem.empty();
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

const ZipArchive* FileUtils::archiveOf(const std::string& fullPath, std::string& name) const
{
    for (const Source& source : sources_) {
        if (!source.archive)
            continue;
        const std::string prefix = source.archive->path() + "!/" + source.archive->folder();
        if (fullPath.size() > prefix.size() && fullPath.compare(0, prefix.size(), prefix) == 0) {
            name = fullPath.substr(prefix.size());
            return source.archive.get();
        }
    }
    return nullptr;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return std::string();
    if (isAbsolutePath(filename))
        return filename;
    if (const Source* source = sourceOf(filename))
        return source->archive ? source->archive->path() + "!/" + source->archive->folder() + filename
                               : source->folder + filename;
    // Without search paths a relative name is looked up from the working folder.
    if (sources_.empty() && isRegularFile(filename))
        return filename;
    return std::string();
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    if (filename.empty())
        return false;
    std::string name;
    if (const ZipArchive* archive = isAbsolutePath(filename) ? archiveOf(filename, name) : nullptr)
        return archive->contains(name);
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

FileUtils::Read FileUtils::readFile(const std::string& filename, std::vector<unsigned char>& bytes,
                                    std::string& problem) const
{
    bytes.clear();
    const std::string path = fullPathForFilename(filename);
    std::string name;
    if (const ZipArchive* archive = path.empty() ? nullptr : archiveOf(path, name)) {
        if (!archive->contains(name))
            return Read::MISSING;
        auto read = archive->read(name, &problem);
        if (!read)
            return Read::FAILED;
        bytes = std::move(*read);
        return Read::OK;
    }
    if (!isRegularFile(path))
        return Read::MISSING;
    return readPlainFile(path, bytes, problem) ? Read::OK : Read::FAILED;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::vector<unsigned char> bytes;
    std::string problem;
    if (readFile(filename, bytes, problem) == Read::FAILED)
        AssetReport::broken(filename, problem);
    return bytes;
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
