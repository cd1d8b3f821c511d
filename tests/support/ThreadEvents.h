#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace Vantor {

/// Lines recorded by handlers on other threads (a watcher's, a process's readers), and a
/// bounded wait for them: the test waits on the recording, never blind.
class ThreadEvents {
public:
    void Add(std::string line) {
        {
            std::lock_guard guard(m_Lock);
            m_Lines.push_back(std::move(line));
        }
        m_Changed.notify_all();
    }

    /// Waits at most `seconds` until `condition(lines)` holds; says whether it did.
    template <class F>
    bool WaitUntil(F condition, double seconds = 10.0) {
        std::unique_lock guard(m_Lock);
        return m_Changed.wait_for(guard, std::chrono::duration<double>(seconds),
                                  [&] { return condition(m_Lines); });
    }

    bool WaitFor(const std::string& line, double seconds = 10.0) {
        return WaitUntil(
            [&](const std::vector<std::string>& lines) {
                return std::find(lines.begin(), lines.end(), line) != lines.end();
            },
            seconds);
    }

    std::vector<std::string> Lines() const {
        std::lock_guard guard(m_Lock);
        return m_Lines;
    }

    void Clear() {
        std::lock_guard guard(m_Lock);
        m_Lines.clear();
    }

private:
    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Lines;
};

} // namespace Vantor
