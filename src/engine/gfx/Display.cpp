/*
 * Owns the one OpenGL ES 3.0 context, made either surfaceless through EGL or in an SDL window, and
 * the offscreen target that frames are drawn into. Configure stores the settings, EnsureContext
 * makes a single attempt with them and remembers the outcome, ScreenFramebuffer makes or remakes
 * the target on demand, and Present copies it to the window. The window's events reach the engine
 * through the input source's Poll. All of this shares one DisplayState, which Shutdown closes and
 * resets so that a new context can be made.
 */
#include "engine/gfx/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <future>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/Screen.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Engine.h"

namespace Vantor {

namespace {

/// The target that every frame is drawn into.
struct ScreenTarget {
    // Zero means that there is no target; the other names are not tested.
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    // Size that the target was made with; ScreenFramebuffer compares it with the screen's to know
    // when to remake it.
    int width = 0;
    int height = 0;
};

// Reads SDL's event queue for the window and places its text input area. Both methods do nothing
// while there is no window.
class WindowInputSource final : public InputSource {
public:
    void Poll(std::vector<InputEvent>& events) override;
    void SetTextInput(bool active, Rect area) override;
};

struct DisplayState {
    DisplaySettings settings;
    bool configured = false;
    // Set by the first attempt whether or not it succeeds, so a failure is not tried again until
    // Shutdown. It also turns later Configure calls into plain resizes.
    bool tried = false;
    // True only once the context is current and its version is high enough; Present and Shutdown
    // test it before they touch GL objects.
    bool ready = false;
    // Rises when a context becomes ready and again at Shutdown: 1 for the first context, 2 after
    // it closes, 3 for the next. A holder of GL names can compare it to learn that they are stale.
    uint32_t generation = 0;
    std::string failure;
    // Headless.
    EGLDisplay eglDisplay = EGL_NO_DISPLAY;
    EGLContext eglContext = EGL_NO_CONTEXT;
    // Windowed.
    SDL_Window* window = nullptr;
    std::optional<bool> screenSaverAllowed; ///< Unset: what SDL does by default.
    SDL_GLContext glContext = nullptr;
    // Lives inside the static state, so the pointer that WindowInput gives out keeps its address
    // through a Shutdown.
    WindowInputSource input;
    ScreenTarget screen;
    GLuint presentProgram = 0;
    GLuint presentVertexArray = 0;
};

DisplayState& State() {
    static DisplayState state;
    return state;
}

std::string EglError(const char* step) {
    // Reading the error also clears it, so this must run once, straight after the failing call and
    // on the same thread.
    return Format("{} failed (EGL error 0x{:04x})", step, eglGetError());
}

/// An initialised surfaceless display, or why there is none.
struct OpenedDisplay {
    EGLDisplay display = EGL_NO_DISPLAY;
    std::string failure;
};

/// Before the first call of each GL function, the GL loader asks whether a GLX context is
/// current, and to ask it opens the GLX library without loading it: when that library is not in
/// the process, every asking searches the library path in vain (about 470 times in a start-up's
/// first 80 frames, half of the frame that first shows the start-up screen). With it loaded
/// once, the asking finds it at once and learns that no GLX context is current. A system without
/// it keeps the slow asking.
void LoadGlxForTheLoadersQuestion() {
    // A static local is initialised once even when threads race here. A null result is kept too,
    // so a missing library is not searched for again by this function.
    static void* const glx = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    (void)glx;
}

/// Loads the driver; safe on any thread, and EGL's error is read on the thread that failed.
OpenedDisplay OpenSurfacelessDisplay() {
    LoadGlxForTheLoadersQuestion();
    OpenedDisplay opened;
    // Asking without a display queries the client extensions, which is possible before any display
    // is open.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        opened.failure = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless)";
        return opened;
    }
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        opened.failure = EglError("eglGetPlatformDisplayEXT");
        return opened;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        opened.failure = EglError("eglInitialize");
        return opened;
    }
    // Set only after initialisation succeeds, as the caller judges the outcome by this field
    // alone.
    opened.display = display;
    return opened;
}

// Hands the display from PrepareHeadless's worker to CreateSurfaceless. It is valid from the start
// of the work until the result is taken.
std::future<OpenedDisplay>& Opening() {
    static std::future<OpenedDisplay> opening;
    return opening;
}

bool CreateSurfaceless(DisplayState& state) {
    // Waits for the worker if it is still busy. Taking the result leaves the future invalid, so an
    // attempt after Shutdown opens a display anew.
    OpenedDisplay opened = Opening().valid() ? Opening().get() : OpenSurfacelessDisplay();
    if (opened.display == EGL_NO_DISPLAY) {
        state.failure = std::move(opened.failure);
        return false;
    }
    // Stored before the steps that may still fail, so that Shutdown can terminate the display
    // after a partial start.
    state.eglDisplay = opened.display;
    // EGL keeps the bound API for each thread, so it is bound here, on the thread that creates the
    // context, and not in the worker.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        state.failure = EglError("eglBindAPI");
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed and still match nothing, hence the test of the count as well.
    if (!eglChooseConfig(state.eglDisplay, configAttributes, &config, 1, &count) || count < 1) {
        config = EGL_NO_CONFIG_KHR; // Surfaceless contexts need no config where it is allowed.
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                        EGL_NONE};
    state.eglContext =
        eglCreateContext(state.eglDisplay, config, EGL_NO_CONTEXT, contextAttributes);
    if (state.eglContext == EGL_NO_CONTEXT) {
        state.failure = EglError("eglCreateContext (OpenGL ES 3.0)");
        return false;
    }
    // With no surface there is no default framebuffer to draw into; drawing needs a framebuffer
    // object such as the screen target.
    if (!eglMakeCurrent(state.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, state.eglContext)) {
        state.failure = EglError("eglMakeCurrent");
        return false;
    }
    return true;
}

bool CreateWindow(DisplayState& state) {
    // The hints come before SDL starts its video part and makes the window, when some of them are
    // read. The two touch hints stop SDL from making touches out of mouse events and mouse events
    // out of touches, which would report one press twice.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        state.failure = Format("the window system could not start: {}", SDL_GetError());
        return false;
    }
    // These must be set before the window is created, since they decide the framebuffer format
    // that it gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The window needs no depth or stencil: scenes use those of the offscreen target, and Present
    // draws one triangle without a depth test.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    state.window =
        SDL_CreateWindow(state.settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, state.settings.width, state.settings.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state.window) {
        state.failure = Format("the window could not be made: {}", SDL_GetError());
        return false;
    }
    LoadGlxForTheLoadersQuestion(); // The window's context may be EGL's too.
    state.glContext = SDL_GL_CreateContext(state.window);
    if (!state.glContext) {
        state.failure = Format("no OpenGL ES 3.0 context for the window: {}", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(state.window, state.glContext);
    SDL_GL_SetSwapInterval(0); // The frame loop paces itself.
    SDL_StartTextInput();
    // Applies a choice that AllowScreenSaver stored before there was a window; unset leaves SDL's
    // own behaviour.
    if (state.screenSaverAllowed) {
        *state.screenSaverAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
    int width = 0;
    int height = 0;
    // On a high-density display the drawable has more pixels than the window has units: asking for
    // 1280x720 at scale 2 gives 2560x1440. From here on the settings hold pixels, which
    // EnsureContext passes to Screen.
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    state.settings.width = width;
    state.settings.height = height;
    return true;
}

GLuint CompileStage(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Builds what Present needs to cover the window without a vertex buffer. Vertex numbers 0, 1 and 2
// give the corners (0,0), (2,0) and (0,2), which land at (-1,-1), (3,-1) and (-1,3): one triangle
// that reaches past the view, whose visible part has coordinates from 0 to 1.
void MakePresentProgram(DisplayState& state) {
    // Samples the sRGB screen texture (decoded to linear) and encodes it again for a window
    // whose framebuffer takes the bytes as they are.
    const char* vertex = R"(#version 300 es
        out vec2 v_UV;
        void main() {
            vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
            v_UV = corner;
            gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
        })";
    // `step` picks the straight or the curved part of the sRGB encoding for each channel; a linear
    // 0.5 becomes about 0.735. Alpha is written as 1, whatever the frame left in the target, so
    // that the window stays opaque.
    const char* fragment = R"(#version 300 es
        precision highp float;
        uniform sampler2D u_Screen;
        in vec2 v_UV;
        out vec4 o_Color;
        vec3 Encode(vec3 c) {
            return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
        }
        void main() {
            vec4 c = texture(u_Screen, v_UV);
            o_Color = vec4(Encode(clamp(c.rgb, 0.0, 1.0)), 1.0);
        })";
    GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment);
    state.presentProgram = glCreateProgram();
    glAttachShader(state.presentProgram, vs);
    glAttachShader(state.presentProgram, fs);
    glLinkProgram(state.presentProgram);
    // Deleting only marks the stages while they are attached; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    // Has no attributes set up, since the vertex shader works from the vertex number alone.
    glGenVertexArrays(1, &state.presentVertexArray);
}

void DestroyScreenTarget(ScreenTarget& target) {
    if (target.framebuffer) {
        // GL may hand out a deleted name again, so the GL layer has to drop this one before it is
        // deleted.
        GL::ForgetTexture(target.color);
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
    }
    // Back to zero names, which makes a second call harmless and lets ScreenFramebuffer see that a
    // target is needed.
    target = ScreenTarget();
}

void MakeScreenTarget(ScreenTarget& target, int width, int height) {
    // Storage made with glTexStorage2D cannot change its size, so a resize replaces the whole
    // target and its picture is lost.
    DestroyScreenTarget(target);
    target.width = width;
    target.height = height;
    glGenTextures(1, &target.color);
    GL::BindTexture(0, GL_TEXTURE_2D, target.color);
    // With an sRGB format GL encodes linear colours on writing, blends in linear space and decodes
    // again when Present samples the texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_SRGB8_ALPHA8, width, height);
    // Filtering shows when the window's drawable and the target differ in size, as Present
    // stretches one over the other.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    GL::BindFramebuffer(target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target.depth);
    // Only logged: the names are kept, so ScreenFramebuffer does not rebuild the target on each
    // call.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error(Format("the {}x{} screen target is incomplete", width, height));
    }
    // New storage has undefined contents; without this, a frame that covers only part of the
    // target would show them.
    GL::Clear(true, 0.0f, 0.0f, 0.0f, 1.0f, true, 1.0f, true, 0);
}

int ClampSize(int size) {
    // A window without area reports 0 and gets 1, so storage is not asked for with an empty size;
    // 20000 becomes 16384.
    return size < 1 ? 1 : (size > 16384 ? 16384 : size);
}

// Key codes for keys whose SDL code is not the character they type.
KeyCode TranslateKey(SDL_Keycode code) {
    // SDL names a key by its unshifted character, so the A key arrives as 97 whether or not Shift
    // is held. Delete is 127, just outside this range, and is handled in the switch with the
    // control characters.
    if (code >= 32 && code < 127) {
        return static_cast<KeyCode>(code); // Printable ASCII keys share their codes.
    }
    switch (code) {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_PAUSE:
        return KeyCode::Pause;
    case SDLK_CLEAR:
        return KeyCode::Clear;
    // SDL gives the keypad codes of its own, which keeps these apart from the digits of the main
    // row.
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_1:
        return KeyCode::Keypad1;
    case SDLK_KP_2:
        return KeyCode::Keypad2;
    case SDLK_KP_3:
        return KeyCode::Keypad3;
    case SDLK_KP_4:
        return KeyCode::Keypad4;
    case SDLK_KP_5:
        return KeyCode::Keypad5;
    case SDLK_KP_6:
        return KeyCode::Keypad6;
    case SDLK_KP_7:
        return KeyCode::Keypad7;
    case SDLK_KP_8:
        return KeyCode::Keypad8;
    case SDLK_KP_9:
        return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
        return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
        return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
        return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
        return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS:
        return KeyCode::KeypadEquals;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR:
        return KeyCode::Numlock;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK:
        return KeyCode::ScrollLock;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    case SDLK_MODE:
        return KeyCode::AltGr;
    case SDLK_HELP:
        return KeyCode::Help;
    case SDLK_PRINTSCREEN:
        return KeyCode::Print;
    case SDLK_SYSREQ:
        return KeyCode::SysReq;
    case SDLK_MENU:
        return KeyCode::Menu;
    default:
        break;
    }
    // SDL numbers F1 to F12 in one run and F13 onwards in another, so each run has its own offset.
    // F5 is 4 past F1 in both enumerations.
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDLK_F1));
    }
    if (code >= SDLK_F13 && code <= SDLK_F15) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (code - SDLK_F13));
    }
    // Poll drops keys that end up here.
    return KeyCode::None;
}

// SDL numbers the buttons left, middle, right, while the engine has right as 1 and middle as 2, so
// subtracting one would swap them. Poll skips buttons that give -1.
int MouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

/// A window point (top-left origin, window units) in screen pixels from the bottom left.
Vector2 ToScreen(int x, int y) {
    DisplayState& state = State();
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(state.window, &windowWidth, &windowHeight);
    // Scales window units to pixels; the lower bound of 1 avoids a division by zero. With an
    // 800x600 window and a 1600x1200 screen, the point (10, 20) becomes x = 20 and y = 1200 - 1 -
    // 40 = 1159.
    float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(windowWidth, 1));
    float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(windowHeight, 1));
    // Pixel rows counted from the bottom: the row under the pointer.
    return {std::floor(static_cast<float>(x) * sx),
            static_cast<float>(Screen::height()) - 1.0f - std::floor(static_cast<float>(y) * sy)};
}

void WindowResized() {
    DisplayState& state = State();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    width = ClampSize(width);
    height = ClampSize(height);
    // SDL can report one resize through two events, and Resize calls here directly as well; the
    // comparison lets only a real change through to Screen.
    if (width != Screen::width() || height != Screen::height()) {
        state.settings.width = width;
        state.settings.height = height;
        Screen::NotifyResized(width, height);
    }
}

// Empties SDL's queue and appends to `events` in the order of arrival. Quit, resize and focus gain
// act on the engine or the screen directly and add no input event.
void WindowInputSource::Poll(std::vector<InputEvent>& events) {
    DisplayState& state = State();
    if (!state.window) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            Engine::Quit(0);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                Engine::Quit(0);
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_RESIZED) {
                WindowResized();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Losing focus goes out twice: as an input event, placed in order among the keys
                // and buttons around it, and as the engine's focus state.
                InputEvent lost;
                lost.type = InputEventType::FocusLost;
                events.push_back(lost);
                Engine::SetFocus(false);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                Engine::SetFocus(true);
            }
            break;
        case SDL_MOUSEMOTION:
            // This id marks mouse events that SDL made from a touch. Fingers have their own cases
            // below, so letting these through would count a touch twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                events.push_back(InputEvent::MouseMove(ToScreen(event.motion.x, event.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MouseButton(event.button.button);
            if (button >= 0 && event.button.which != SDL_TOUCH_MOUSEID) {
                Vector2 at = ToScreen(event.button.x, event.button.y);
                events.push_back(event.type == SDL_MOUSEBUTTONDOWN
                                     ? InputEvent::MouseDown(button, at)
                                     : InputEvent::MouseUp(button, at));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID) {
                // Flipped scrolling reports its amounts negated; this turns them back, so both
                // settings give the same sign. The precise values keep fractions of a wheel step.
                float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                events.push_back(InputEvent::Wheel(
                    Vector2(event.wheel.preciseX * sign, event.wheel.preciseY * sign)));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key are not filtered out: each arrives as a further KeyDown.
            KeyCode key = TranslateKey(event.key.keysym.sym);
            if (key != KeyCode::None) {
                events.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key)
                                                           : InputEvent::KeyUp(key));
            }
            break;
        }
        case SDL_TEXTINPUT:
            // One event may carry several characters, and they go on as a single Typed event.
            events.push_back(InputEvent::Typed(MakeValidUtf8(event.text.text)));
            break;
        case SDL_TEXTEDITING: {
            std::string text = MakeValidUtf8(event.edit.text);
            // SDL counts the caret in characters; scripts count UTF-16 units.
            std::string before;
            // Steps over one character at a time to find the caret's byte offset, then measures
            // the text before it. For the letter a followed by an emoji, with the caret after
            // both, SDL says 2, the offset is 5 bytes and the caret becomes 3. The size test stops
            // a start that lies past the end of the text.
            size_t offset = 0;
            for (int i = 0; i < event.edit.start && offset < text.size(); ++i) {
                DecodeUtf8(text, offset);
            }
            // Must be worked out before the next statement moves `text` away.
            int caret = static_cast<int>(Utf16Length(std::string_view(text).substr(0, offset)));
            events.push_back(InputEvent::Composition(std::move(text), caret));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputEventType type = event.type == SDL_FINGERDOWN ? InputEventType::TouchDown
                                  : event.type == SDL_FINGERUP ? InputEventType::TouchUp
                                                               : InputEventType::TouchMove;
            // SDL gives finger positions as fractions of the window from its top left, so no
            // window size is needed. On an 800x600 screen (0.25, 0.25) becomes (200, 450).
            Vector2 at(event.tfinger.x * static_cast<float>(Screen::width()),
                       (1.0f - event.tfinger.y) * static_cast<float>(Screen::height()));
            InputEvent touch =
                InputEvent::Touch(type, static_cast<int>(event.tfinger.fingerId), at);
            touch.pressure = event.tfinger.pressure;
            events.push_back(touch);
            break;
        }
        default:
            break;
        }
    }
}

// Tells SDL where text is being edited, so that an input method can place its own window there.
// The area comes in screen pixels from the bottom left and has to go out in window units from the
// top left, the reverse of ToScreen.
void WindowInputSource::SetTextInput(bool active, Rect area) {
    if (!State().window) {
        return;
    }
    if (active) {
        int windowWidth = 1;
        int windowHeight = 1;
        SDL_GetWindowSize(State().window, &windowWidth, &windowHeight);
        // One factor, taken from the heights, serves both axes. With a window 600 high and a
        // screen of 1200 it is 0.5: an area at y 100 with height 40 has its top edge at 140, so
        // the rectangle starts at (1200 - 140) * 0.5 = 530 and is 20 high.
        float scale =
            static_cast<float>(windowHeight) / static_cast<float>(std::max(Screen::height(), 1));
        SDL_Rect rect{
            static_cast<int>(area.x * scale),
            static_cast<int>((static_cast<float>(Screen::height()) - area.yMax()) * scale),
            std::max(1, static_cast<int>(area.width * scale)),
            std::max(1, static_cast<int>(area.height * scale))};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

} // namespace

void Display::Configure(const DisplaySettings& settings) {
    DisplayState& state = State();
    // Once a context has been tried, only the size is taken from the new settings; the title and
    // the mode count again after Shutdown.
    if (state.tried) {
        Resize(settings.width, settings.height);
        return;
    }
    state.settings = settings;
    state.settings.width = ClampSize(settings.width);
    state.settings.height = ClampSize(settings.height);
    state.configured = true;
    // Screen learns the size before any context exists, so layout code can read it early.
    Screen::NotifyResized(state.settings.width, state.settings.height);
}

const DisplaySettings& Display::Settings() {
    // Refers to the live state: the width and height seen through it change when the display is
    // resized.
    return State().settings;
}

// Starts loading the driver in the background, so that CreateSurfaceless later finds it done or
// waits only for the rest. Does nothing after a context attempt or while an earlier result is
// waiting to be taken.
void Display::PrepareHeadless() {
    if (!State().tried && !Opening().valid()) {
        // The explicit policy matters: the default one may put the work off until the result is
        // asked for, which would gain nothing.
        Opening() = std::async(std::launch::async, [] {
            OpenedDisplay opened = OpenSurfacelessDisplay();
            // EGL keeps state for each thread that calls it; this one is done with it.
            eglReleaseThread();
            return opened;
        });
    }
}

// Makes the context on the first call and afterwards only repeats the outcome. The context becomes
// current on the calling thread, so GL work belongs on that thread.
bool Display::EnsureContext() {
    DisplayState& state = State();
    if (state.tried) {
        return state.ready;
    }
    state.tried = true;
    bool made =
        state.settings.mode == DisplayMode::Window ? CreateWindow(state) : CreateSurfaceless(state);
    if (!made) {
        Log::Warning(Format("no drawing context: {}", state.failure));
        return false;
    }
    // A new context starts from GL's default state, so anything the GL layer remembers about
    // bindings no longer holds.
    GL::Invalidate();
    // The version is ten times the major number plus the minor one, so 20 prints as 2.0. The query
    // needs a current context, which is why it comes after creation. On failure the context stays
    // in the state, and Shutdown closes it by its handles.
    if (epoxy_gl_version() < 30) {
        state.failure = Format("OpenGL ES 3.0 is needed; the context has {}.{}",
                               epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        Log::Warning(state.failure);
        return false;
    }
    state.ready = true;
    ++state.generation;
    MakePresentProgram(state);
    // Told again because CreateWindow may have replaced the configured size with the drawable's.
    Screen::NotifyResized(state.settings.width, state.settings.height);
    return true;
}

bool Display::HasContext() noexcept {
    return State().ready;
}

uint32_t Display::ContextGeneration() noexcept {
    return State().generation;
}

const std::string& Display::FailureReason() {
    return State().failure;
}

// Gives 0 when there is no context. The name can change whenever the screen's size does, so
// callers should ask for it again and not keep it.
uint32_t Display::ScreenFramebuffer() {
    DisplayState& state = State();
    if (!EnsureContext()) {
        return 0;
    }
    if (state.screen.framebuffer == 0 || state.screen.width != Screen::width() ||
        state.screen.height != Screen::height()) {
        MakeScreenTarget(state.screen, Screen::width(), Screen::height());
    }
    return state.screen.framebuffer;
}

void Display::Present() {
    DisplayState& state = State();
    if (!state.ready) {
        return;
    }
    if (!state.window || state.screen.framebuffer == 0) {
        // Nothing swaps, and a swap is what hands the frame's commands to the driver: without
        // this flush they pile up, and so does all that the driver keeps for them, until
        // something reads pixels back.
        glFlush();
        return;
    }
    int width = 0;
    int height = 0;
    // Read afresh, because the window may have changed since the target was made; the picture is
    // stretched to fit.
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    GL::BindFramebuffer(0);
    GL::Viewport(0, 0, width, height);
    GL::Scissor(false);
    // Drawing the scene may leave depth or culling state behind that would reject the triangle.
    GL::RasterState plain;
    plain.depthWrite = false;
    plain.depthTest = GL_NONE;
    plain.cull = GL_NONE;
    GL::Apply(plain);
    GL::UseProgram(state.presentProgram);
    GL::BindTexture(0, GL_TEXTURE_2D, state.screen.color);
    glUniform1i(glGetUniformLocation(state.presentProgram, "u_Screen"), 0);
    GL::BindVertexArray(state.presentVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(state.window);
}

// The target is not touched here; the next ScreenFramebuffer call sees the new size and remakes
// it.
void Display::Resize(int width, int height) {
    DisplayState& state = State();
    width = ClampSize(width);
    height = ClampSize(height);
    if (state.window) {
        // The window system may grant another size, and the drawable may count in other units, so
        // the size that Screen gets is read back and not taken from the arguments.
        SDL_SetWindowSize(state.window, width, height);
        WindowResized();
        return;
    }
    state.settings.width = width;
    state.settings.height = height;
    Screen::NotifyResized(width, height);
}

void Display::AllowScreenSaver(bool allow) {
    // Kept even without a window, for CreateWindow to apply.
    State().screenSaverAllowed = allow;
    if (State().window) {
        allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
}

// Works from the inside out: GL objects while the context is still there, then the context, then
// the window or the EGL display. Each step tests its own handle, so it also cleans up after a
// start that failed halfway and can be called twice.
void Display::Shutdown() {
    DisplayState& state = State();
    if (state.ready) {
        DestroyScreenTarget(state.screen);
        glDeleteProgram(state.presentProgram);
        glDeleteVertexArrays(1, &state.presentVertexArray);
    }
    if (state.glContext) {
        SDL_GL_DeleteContext(state.glContext);
    }
    if (state.window) {
        SDL_DestroyWindow(state.window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (state.eglDisplay != EGL_NO_DISPLAY) {
        // EGL puts off destroying a context that is current, so it is released from the thread
        // first.
        eglMakeCurrent(state.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (state.eglContext != EGL_NO_CONTEXT) {
            eglDestroyContext(state.eglDisplay, state.eglContext);
        }
        eglTerminate(state.eglDisplay);
    }
    // Saved over the reset, so EnsureContext can run again without a new Configure. The screen
    // saver choice is not saved.
    DisplaySettings settings = state.settings;
    uint32_t generation = state.generation;
    // Rebuilds the object in its own storage, which keeps the static's address and returns every
    // other field to its default, `tried` included.
    state.~DisplayState();
    new (&state) DisplayState();
    state.settings = settings;
    // Names made in the closed context are stale from now on.
    state.generation = generation + 1;
    GL::Invalidate();
}

InputSource* Display::WindowInput() {
    DisplayState& state = State();
    // Null when headless and until EnsureContext has made the window.
    return state.window ? &state.input : nullptr;
}

} // namespace Vantor
