#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

class RawImage;
class Texture2D;
struct VideoDecoder;

/// Plays a video file into a texture that a raw interface image shows. The file is read and
/// decoded on a thread of its own into a few reused frames; the main thread shows the frame that
/// is due by the player's own clock, which advances with the game's frame time. Its sound, when
/// it has one, goes to the mixer through a stream that plays, pauses and starts again with the
/// picture.
///
/// `events` is called on the main thread with (player, event type, error code) as things happen.
class VideoPlayer : public Behaviour {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    /// How a path is resolved. The values are those of stored templates.
    enum class FileLocation : int32_t {
        AbsolutePath = 0,
        RelativeToStreamingAssetsFolder = 1,
    };
    /// The numbers that event handlers receive.
    enum class EventType : int32_t {
        MetaDataReady = 0,
        ReadyToPlay = 1,
        Started = 2,
        FirstFrameReady = 3,
        FinishedPlaying = 4,
        Closing = 5,
        Error = 6,
        Stalled = 8,
        Unstalled = 9,
        ResolutionChanged = 10,
    };
    enum class ErrorCode : int32_t { None = 0, LoadFailed = 100, DecodeFailed = 200 };

    VideoPlayer();
    ~VideoPlayer() override;

    Handle<RawImage> m_TargetImage;
    StoredEvent events;

    /// Opens a file and reads its streams; false, with nothing raised, when it cannot be opened.
    /// A path relative to the streaming assets folder opens as a plain file only.
    bool OpenMedia(FileLocation location, const std::string& path, bool autoPlay = true);
    void Play();
    void Pause();
    /// Stops and goes back to the start.
    void Stop();
    /// Ends the decoding thread and lets go of the file.
    void CloseMedia();

    bool isPlaying() const noexcept { return m_Playing; }
    /// Whether the file has a sound stream that plays with the picture.
    bool hasSound() const noexcept;
    bool isOpen() const noexcept;
    bool isStalled() const noexcept { return m_Stalled; }
    /// Seconds from the start of the video.
    double time() const noexcept { return m_Clock; }
    /// Seconds; 0 when not known.
    double duration() const noexcept;
    int width() const noexcept;
    int height() const noexcept;
    Texture2D* texture() const noexcept { return m_Texture.Get(); }
    const std::string& path() const noexcept { return m_Path; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Raise(EventType type, ErrorCode code = ErrorCode::None);
    void ShowDueFrame();
    void PlaySound(bool playing);

    std::unique_ptr<VideoDecoder> m_Decoder;
    Ref<Texture2D> m_Texture;
    std::string m_Path;
    FileLocation m_Location = FileLocation::RelativeToStreamingAssetsFolder;
    uint64_t m_Generation = 0; ///< Counts the files opened and closed.
    double m_Clock = 0.0;
    double m_Shown = -1.0; ///< The time of the frame on the texture.
    bool m_Playing = false;
    bool m_Stalled = false;
    bool m_FirstFrame = false;
    bool m_Failed = false;
    bool m_SoundLate = false; ///< The sound lagged once: the picture no longer waits for it.
};

void Describe(TypeBuilder<VideoPlayer::FileLocation>& type);
void Describe(TypeBuilder<VideoPlayer::EventType>& type);

/// Registers the video types with the registry.
void RegisterVideoTypes();

} // namespace Vantor
