#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/asset/AssetTypes.h"
#include "engine/asset/Resources.h"
#include "engine/core/Log.h"
#include "engine/gfx/Shader.h"
#include "render/profiles/RenderProfileTypes.h"
#include "support/gfx/DrawingTest.h"

namespace Vantor {

/// Stepped frames with the profiles registered and the application's built-in resources; the
/// warnings and errors that the frames log are kept.
class ProfilesTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // The built-in resources are typed by their file endings.
        RegisterAssetTypes();
        RegisterRenderProfileTypes();
        namespace fs = std::filesystem;
        if (const char* source = std::getenv("VANTOR_SOURCE_DIR")) {
            Resources::SetRoot((fs::path(source) / "resources").string());
        } else {
            // Run directly from build/tests: the build links build/bin/resources.
            std::error_code error;
            fs::path program = fs::read_symlink("/proc/self/exe", error);
            Resources::SetRoot(
                (program.parent_path().parent_path() / "bin" / "resources").string());
        }
        m_Listener =
            Log::AddListener([this](std::string_view message, std::string_view, LogType type) {
                if (type == LogType::Warning) {
                    m_Warnings.emplace_back(message);
                } else if (type == LogType::Error || type == LogType::Exception) {
                    m_Errors.emplace_back(message);
                }
            });
    }
    void TearDown() override {
        Log::RemoveListener(m_Listener);
        DrawingTest::TearDown();
    }

    static Vector4 Global(const char* name) {
        return Shader::GetGlobalVector(Shader::PropertyToID(name));
    }
    static void SetGlobal(const char* name, Vector4 value) {
        Shader::SetGlobalVector(Shader::PropertyToID(name), value);
    }

    int m_Listener = 0;
    std::vector<std::string> m_Warnings;
    std::vector<std::string> m_Errors;
};

/// Whether two vectors differ by at most `tolerance` in every component.
inline bool Close(Vector4 a, Vector4 b, float tolerance = 1e-5f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance && std::abs(a.w - b.w) <= tolerance;
}

} // namespace Vantor
