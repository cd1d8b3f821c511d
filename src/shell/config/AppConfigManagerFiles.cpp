// The configuration manager's file store: reads that see pending writes, immediate writes,
// copies and deletes, and the queue of delayed writes that the frame carries out.
#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/os/File.h"
#include "shell/config/AppConfigManager.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// One write per this many frames.
constexpr int32_t kFramesPerWrite = 16;

/// The newest pending write of exactly this path, or null.
const WriteData* FindPending(std::string_view path) {
    for (auto it = AppConfigManager::m_writingList.rbegin();
         it != AppConfigManager::m_writingList.rend(); ++it) {
        if (it->path == path) {
            return &*it;
        }
    }
    for (auto it = AppConfigManager::m_toWriteList.rbegin();
         it != AppConfigManager::m_toWriteList.rend(); ++it) {
        if (it->path == path) {
            return &*it;
        }
    }
    return nullptr;
}

/// Whether `path` lies in the folder `folder`, at any depth.
bool IsInFolder(std::string_view path, std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

/// Runs a completion, logging what it raises, so that the writer goes on.
template <class F>
void RunGuarded(F&& call) {
    try {
        call();
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
    }
}

} // namespace

bool AppConfigManager::IsFileExists(std::string_view path) {
    if (FindPending(path)) {
        return true;
    }
    try {
        return File::Exists(path);
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
}

std::optional<Bytes> AppConfigManager::SafeReadFile(std::string_view path) {
    if (const WriteData* pending = FindPending(path)) {
        return pending->bytes;
    }
    if (!File::Exists(path)) {
        return std::nullopt;
    }
    return Bytes{File::ReadAllBytes(path)};
}

bool AppConfigManager::SafeWriteFile(std::string_view path, const Bytes& bytes, bool delay,
                                     Callback<void()> callback) {
    WriteData data{std::string(path), bytes, false, std::move(callback)};
    if (delay) {
        FlushWritesAtQuit();
        m_toWriteList.push_back(std::move(data));
        return true;
    }
    // Written now, it is newer than anything still queued for the path.
    DropPendingWrites(path, false);
    m_writingList.push_back(data);
    std::string target(path);
    bool written = false;
    DoWriteFile(path, bytes,
                Callback<void(bool)>([target, done = data.callback, &written](bool success) {
                    written = success;
                    auto it = std::find_if(m_writingList.begin(), m_writingList.end(),
                                           [&](const WriteData& w) { return w.path == target; });
                    if (it != m_writingList.end()) {
                        m_writingList.erase(it);
                    }
                    if (success) {
                        RunGuarded([&] { done(); });
                    }
                }));
    return written;
}

void AppConfigManager::DoWriteFile(std::string_view path, const Bytes& bytes,
                                   Callback<void(bool)> complete) {
    bool success = false;
    try {
        size_t slash = path.rfind('/');
        if (slash != std::string_view::npos && slash > 0) {
            Directory::Create(path.substr(0, slash));
        }
        File::WriteAllBytesAtomic(path, bytes.data);
        Log::Warning("WriteFile:" + std::string(path));
        success = true;
    } catch (const std::exception&) {
        Log::Warning("WriteFile fail:" + std::string(path));
    }
    complete(success);
}

void AppConfigManager::DoUpdate() {
    if (++m_recordTicks < kFramesPerWrite) {
        return;
    }
    m_recordTicks = 0;
    if (m_toWriteList.empty() || m_toWriteList.front().bWriting) {
        return;
    }
    WriteQueueHead();
}

void AppConfigManager::WriteQueueHead() {
    m_toWriteList.front().bWriting = true;
    WriteData head = m_toWriteList.front();
    DoWriteFile(head.path, head.bytes, Callback<void(bool)>([head](bool success) {
                    // The head leaves the queue whatever its callback does.
                    if (!m_toWriteList.empty() && m_toWriteList.front().bWriting &&
                        m_toWriteList.front().path == head.path) {
                        m_toWriteList.erase(m_toWriteList.begin());
                    }
                    if (success) {
                        RunGuarded([&] { head.callback(); });
                    }
                    Log::Warning("WriteFile left:" + std::to_string(m_toWriteList.size()));
                }));
}

void AppConfigManager::FlushWrites() {
    // A callback may queue more; each round takes one head, so the loop ends when they stop.
    while (!m_toWriteList.empty()) {
        if (m_toWriteList.front().bWriting) {
            m_toWriteList.erase(m_toWriteList.begin());
            continue;
        }
        WriteQueueHead();
    }
}

void AppConfigManager::DropPendingWrites(std::string_view path, bool folder) {
    std::erase_if(m_toWriteList, [&](const WriteData& data) {
        return !data.bWriting && (data.path == path || (folder && IsInFolder(data.path, path)));
    });
}

bool AppConfigManager::SafeCreateDirectory(std::string_view path) {
    try {
        if (!Directory::Exists(path)) {
            Directory::Create(path);
        }
        return true;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
}

bool AppConfigManager::SafeDeleteDirectory(std::string_view path) {
    DropPendingWrites(path, true);
    try {
        if (Directory::Exists(path)) {
            Directory::Delete(path, true);
        }
        return true;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
}

bool AppConfigManager::IsDirectoryExists(std::string_view path) {
    try {
        return Directory::Exists(path);
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
}

bool AppConfigManager::SafeDeleteFileInFolder(std::string_view path, bool recursive) {
    if (!Directory::Exists(path)) {
        return false;
    }
    std::string folder(path);
    std::erase_if(m_toWriteList, [&](const WriteData& data) {
        if (data.bWriting || !IsInFolder(data.path, folder)) {
            return false;
        }
        std::string_view rest = std::string_view(data.path).substr(folder.size());
        while (!rest.empty() && rest.front() == '/') {
            rest.remove_prefix(1);
        }
        return recursive || rest.find('/') == std::string_view::npos;
    });
    for (const std::string& file : Directory::GetFiles(path, "*", recursive)) {
        File::Delete(file);
    }
    return true;
}

bool AppConfigManager::SafeDeleteFile(std::string_view path) {
    DropPendingWrites(path, false);
    try {
        if (File::Exists(path)) {
            File::Delete(path);
        }
        return true;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
}

bool AppConfigManager::SafeCopyFile(std::string_view oriPath, std::string_view targetPath) {
    try {
        if (FindPending(oriPath) == nullptr && !File::Exists(oriPath)) {
            return false;
        }
        CopyFileOver(oriPath, targetPath);
        return true;
    } catch (const std::exception&) {
        Logger::LogException(std::current_exception());
        return false;
    }
}

void AppConfigManager::CopyFileOver(std::string_view oriPath, std::string_view targetPath) {
    // A source that is only queued is copied from its pending bytes.
    if (const WriteData* pending = FindPending(oriPath)) {
        Bytes bytes = pending->bytes;
        DropPendingWrites(targetPath, false);
        size_t slash = targetPath.rfind('/');
        if (slash != std::string_view::npos && slash > 0) {
            Directory::Create(targetPath.substr(0, slash));
        }
        File::WriteAllBytesAtomic(targetPath, bytes.data);
        return;
    }
    DropPendingWrites(targetPath, false);
    File::Copy(oriPath, targetPath, true);
}

} // namespace Vantor
