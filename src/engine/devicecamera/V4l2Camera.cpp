// The system's video capture devices. libv4l2 converts whatever the device sends to RGB; a
// thread of each opened camera waits for pictures so that the frame never blocks on one.

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/devicecamera/DeviceCameraBackend.h"

namespace Vantor {

namespace {

// Bounds the device numbers that are tried, 0 to 63, not the number of cameras found.
constexpr int kMaxDevices = 64;
// Bounds how long the capture thread sleeps before it looks at `m_Quit` again, and so roughly how
// long `Stop` waits for an idle camera.
constexpr int kPollMilliseconds = 100;

// A signal can interrupt the call before it has done its work, so that case is repeated; other
// failures return -1 with `errno` set.
int Control(int fd, unsigned long request, void* argument) {
    int result = 0;
    do {
        result = v4l2_ioctl(fd, request, argument);
    } while (result == -1 && errno == EINTR);
    return result;
}

// The name is what callers choose a camera by, the path is what gets opened.
struct CaptureDevice {
    std::string name;
    std::string path;
};

// The capture devices, named by their card; a second card of the same name gets its path.
std::vector<CaptureDevice> ListCaptureDevices() {
    std::vector<CaptureDevice> found;
    for (int index = 0; index < kMaxDevices; ++index) {
        std::string path = Format("/dev/video{}", index);
        int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        // Goes on instead of ending the search, because device numbers can have gaps and one
        // device may refuse to open.
        if (fd < 0) {
            continue;
        }
        v4l2_capability capability{};
        bool capture = false;
        if (::ioctl(fd, VIDIOC_QUERYCAP, &capability) == 0) {
            // `capabilities` describes the whole physical device, `device_caps` just this node. A
            // webcam may have a second node without pictures, which the narrower set rules out.
            uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS)
                                ? capability.device_caps
                                : capability.capabilities;
            capture = (caps & V4L2_CAP_VIDEO_CAPTURE) != 0;
        }
        ::close(fd);
        if (!capture) {
            continue;
        }
        // The card name is a fixed-size array, so its length is bounded in case no terminator is
        // found.
        std::string name(
            reinterpret_cast<const char*>(capability.card),
            strnlen(reinterpret_cast<const char*>(capability.card), sizeof(capability.card)));
        // With two cards called "Webcam" on /dev/video0 and /dev/video2, the second becomes
        // "Webcam (/dev/video2)", so that `Open` can tell them apart by name.
        for (const CaptureDevice& other : found) {
            if (other.name == name) {
                name = Format("{} ({})", name, path);
                break;
            }
        }
        found.push_back({std::move(name), std::move(path)});
    }
    return found;
}

// Shares pictures between a capture thread and the caller of `Read`. The mutex guards `m_Newest`
// and `m_Fresh`; `m_Frame` belongs to the thread, and the descriptor and sizes are set by `Open`
// before a thread exists.
class V4l2CameraSource final : public DeviceCameraSource {
public:
    ~V4l2CameraSource() override {
        // The thread must be joined before the descriptor closes, because `Run` polls and reads
        // it. After a failed `Open` there is no thread, and any open descriptor is still closed.
        Stop();
        if (m_Fd >= 0) {
            v4l2_close(m_Fd);
        }
    }

    bool Open(const CaptureDevice& device, int width, int height, int fps) {
        m_Fd = v4l2_open(device.path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_Fd < 0) {
            Log::Error(Format("Could not open the camera \"{}\" ({}): {}", device.name, device.path,
                              std::strerror(errno)));
            return false;
        }
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = static_cast<uint32_t>(width > 0 ? width : 640);
        format.fmt.pix.height = static_cast<uint32_t>(height > 0 ? height : 480);
        format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
        format.fmt.pix.field = V4L2_FIELD_NONE;
        // The driver may adjust the request and writes back what it chose, so success alone is not
        // enough: the returned format and size are checked, and they are the ones used from here
        // on.
        if (Control(m_Fd, VIDIOC_S_FMT, &format) < 0 ||
            format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24 || format.fmt.pix.width == 0 ||
            format.fmt.pix.height == 0 || format.fmt.pix.width > 16384 ||
            format.fmt.pix.height > 16384) {
            Log::Error(Format("The camera \"{}\" gives no RGB pictures", device.name));
            return false;
        }
        m_Width = static_cast<int>(format.fmt.pix.width);
        m_Height = static_cast<int>(format.fmt.pix.height);
        // Rows may be padded: 638 pixels need 1914 bytes, but a device may report 1920 per line.
        // The larger value also covers a reported line length of 0.
        m_Stride = std::max<size_t>(format.fmt.pix.bytesperline, static_cast<size_t>(m_Width) * 3);
        if (fps > 0) {
            v4l2_streamparm rate{};
            rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            // The rate is given as the time per frame, a fraction in seconds: 30 pictures a second
            // become 1/30.
            rate.parm.capture.timeperframe = {1, static_cast<uint32_t>(fps)};
            Control(m_Fd, VIDIOC_S_PARM, &rate); // A device that keeps its own rate is fine.
        }
        // The capture buffer has room for the padding, while `m_Newest` holds packed rows.
        m_Frame.resize(std::max<size_t>(format.fmt.pix.sizeimage, m_Stride * m_Height));
        m_Newest.resize(static_cast<size_t>(m_Width) * m_Height * 3);
        return true;
    }

    void Start() override {
        // Assigning to a `std::thread` that is still joinable would terminate the program, so a
        // second `Start` does nothing.
        if (m_Thread.joinable()) {
            return;
        }
        // Must be cleared before the thread begins, or after an earlier `Stop` the new one would
        // leave its loop at once.
        m_Quit = false;
        m_Thread = std::thread([this] { Run(); });
    }

    // The flag is raised before the join, which otherwise would not return. The device stays open,
    // so `Start` can resume.
    void Stop() override {
        m_Quit = true;
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
    }

    // Waits at most for a copy under the mutex, not for the device. When several pictures arrived
    // since the last call, just the newest is seen.
    bool Read(Bytes& rgb, int& width, int& height) override {
        std::lock_guard lock(m_Mutex);
        if (!m_Fresh) {
            return false;
        }
        m_Fresh = false;
        rgb.data.resize(m_Newest.size());
        std::memcpy(rgb.data.data(), m_Newest.data(), m_Newest.size());
        width = m_Width;
        height = m_Height;
        return true;
    }

private:
    void Run() {
        while (!m_Quit) {
            pollfd waiting{m_Fd, POLLIN, 0};
            int ready = ::poll(&waiting, 1, kPollMilliseconds);
            // Zero is a timeout and a negative value an error or interruption; either way the loop
            // goes back to check `m_Quit`.
            if (ready <= 0) {
                continue;
            }
            // Reads into the thread's own buffer without the lock, so a slow read does not hold up
            // the caller of `Read`.
            ssize_t got = v4l2_read(m_Fd, m_Frame.data(), m_Frame.size());
            // A picture that is too short is dropped and the last full one stays. The size is cast
            // to signed because an unsigned comparison would turn the -1 of an error into a huge
            // number.
            if (got < static_cast<ssize_t>(m_Stride * m_Height)) {
                if (got < 0 && errno != EAGAIN && errno != EINTR) {
                    return; // The device went away; the last picture stays.
                }
                continue;
            }
            // The device sends the top row first; textures start from the bottom.
            std::lock_guard lock(m_Mutex);
            // The source advances by `m_Stride` and the target by `row`, which strips padding
            // while flipping: with 480 rows, row 0 lands in row 479.
            const size_t row = static_cast<size_t>(m_Width) * 3;
            for (int y = 0; y < m_Height; ++y) {
                std::memcpy(m_Newest.data() + row * static_cast<size_t>(m_Height - 1 - y),
                            m_Frame.data() + m_Stride * static_cast<size_t>(y), row);
            }
            m_Fresh = true;
        }
    }

    int m_Fd = -1;
    int m_Width = 0;
    int m_Height = 0;
    size_t m_Stride = 0;
    std::vector<uint8_t> m_Frame;  ///< The capture thread's own buffer.
    std::vector<uint8_t> m_Newest; ///< The newest picture, under the mutex.
    std::mutex m_Mutex;
    bool m_Fresh = false;
    // Atomic because `Run` reads it without holding the mutex.
    std::atomic<bool> m_Quit = false;
    std::thread m_Thread;
};

class V4l2CameraBackend final : public DeviceCameraBackend {
public:
    std::vector<DeviceCameraInfo> Devices() override {
        std::vector<DeviceCameraInfo> devices;
        for (CaptureDevice& device : ListCaptureDevices()) {
            devices.push_back({std::move(device.name), false}); // Nothing says where one faces.
        }
        return devices;
    }

    // The desktop asks no one: opening the device is the permission.
    bool Permission() override { return true; }

    std::unique_ptr<DeviceCameraSource> Open(const std::string& name, int width, int height,
                                             int fps) override {
        // Lists the devices again at each opening, so the name is matched against those present
        // now.
        for (const CaptureDevice& device : ListCaptureDevices()) {
            if (device.name == name) {
                auto source = std::make_unique<V4l2CameraSource>();
                // On failure the reason is already logged, and the source, destroyed on return,
                // closes its descriptor.
                return source->Open(device, width, height, fps) ? std::move(source) : nullptr;
            }
        }
        Log::Error(Format("There is no camera \"{}\"", name));
        return nullptr;
    }
};

} // namespace

std::unique_ptr<DeviceCameraBackend> MakeV4l2CameraBackend() {
    return std::make_unique<V4l2CameraBackend>();
}

} // namespace Vantor
