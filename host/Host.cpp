/*
 * Takes the desktop program from parsed options to an exit status. run() fixes the order: folders
 * first, then SDL and the window, the renderer, the core, the frame loop and the teardown, each
 * stage using what the ones before it set up. In the loop, SDL events become touches, key presses
 * and text for the engine's dispatchers, and then the director runs one frame. A headless run
 * leaves window_ null, and the window-related steps test for that. The flags touchDown_,
 * textInput_ and inBackground_ keep paired notifications balanced, while sdlStarted_ and launched_
 * tell shutDown() how far the start got.
 */
#include "host/Host.h"

#include <SDL.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "AppEntry.h"
#include "platform/DesktopLoginForm.h"
#include "platform/DesktopPlatformBridge.h"
#include "platform/PlatformBridge.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Font.h"
#include "engine/text/PlaceholderNames.h"
#include "engine/scene/GLView.h"
#include "engine/scene/IMEDispatcher.h"
#include "engine/platform/Image.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/TouchDispatcher.h"

namespace {

namespace fs = std::filesystem;

// A folder passes as the resource folder only when this file lies directly inside it.
const char* const kResourceMarker = "fonts.plist";

// The error_code overloads turn a file system error into false instead of an exception, so a
// missing or unreadable candidate is simply passed over.
bool isResourceFolder(const std::string& dir) {
    std::error_code error;
    return fs::is_directory(dir, error) && fs::is_regular_file(fs::path(dir) / kResourceMarker, error);
}

// Resolves against the current directory and then folds "." and ".." as text only, so the target
// need not exist yet: "../c" seen from /a/b gives /a/c. If the current directory cannot be read,
// the path comes back as given.
std::string absolute(const std::string& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

}  // namespace

// From startSdl() onwards every return goes through shutDown(); the two returns before it have no
// SDL state to undo.
int Host::run() {
    // The token comes from the environment only, never from the command line.
    const char* token = std::getenv("VULD_LOGIN_TOKEN");
    // Checked before anything is started. It also means the token is not null wherever
    // options_.login is set, which the setScriptedLogin() call further down relies on.
    if (!options_.login.empty() && (!token || !*token)) {
        std::fprintf(stderr, "vuld: --login needs the account's token in the environment variable "
                             "VULD_LOGIN_TOKEN, which is not set or empty\n");
        return kExitUsage;
    }
    if (!setUpFiles()) return kExitFiles;
    // A failed start can still leave SDL initialised, for instance when only the window failed, so
    // the cleanup runs here too.
    if (!startSdl()) {
        shutDown();
        return options_.headless ? kExitFailure : kExitDisplay;
    }
    if (!makeRenderer()) {
        shutDown();
        return options_.headless ? kExitFailure : kExitDisplay;
    }

    // No art ships with the program: missing pictures draw as placeholders bearing their names.
    eng::TextureCache::setPlaceholderForMissing(true);
    eng::usePictureNamesOnPlaceholders();

    // Off-screen runs play no sound and do not look for a sound device.
    if (options_.headless) eng::AudioEngine::forceSilent(true);
    // Off the frames (nothing once silent): with no device, the failed open and the sound subsystem's
    // shutdown take ~100 ms.
    eng::AudioEngine::openDeviceInBackground();

    vuldLibraryLoad();
    if (!options_.login.empty()) {
        // The scripted log-in applies only when the current bridge is the desktop one; with no
        // bridge or another type, the cast gives null and the step is skipped.
        if (auto* desktop = dynamic_cast<DesktopPlatformBridge*>(PlatformBridge::get())) {
            desktop->setScriptedLogin(options_.login, token);
        }
    }
    int width = 0;
    int height = 0;
    // The core is told the size in pixels, which on a high-density display is larger than the
    // window size given in the options.
    pixelSize(width, height);
    const bool started = vuldRendererInit(width, height);
    // Set even when the start failed, so that shutDown() still calls vuldShutdown() for whatever
    // part of the core came up.
    launched_ = true;
    if (!started) {
        std::fprintf(stderr, "vuld: the application could not start: its services could not be created "
                             "(the log above says which)\n");
        shutDown();
        return kExitStart;
    }

    loop();

    // The game may end itself with a status of its own (2: its data or the writable folder unusable).
    int code = vuldExitStatus();
    // Must come before shutDown(), which drops the renderer the picture is read from. A failed
    // screenshot changes the status only when the game ended well: a game status of 2 stays 2,
    // while 0 becomes kExitFailure.
    if (!options_.screenshot.empty() && !writeScreenshot() && code == kExitOk) code = kExitFailure;
    if (code != kExitOk) std::fprintf(stderr, "vuld: the game ended with status %d (the log above says why)\n", code);
    shutDown();
    return code;
}

// An explicit folder is set before the path is read back, so the checks below apply to the folder
// that will really be used. Each failure has printed its own message by the time false is
// returned.
bool Host::setUpFiles() {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (!options_.writable.empty()) files->setWritablePath(options_.writable);
    std::string writable = files->getWritablePath();
    if (!files->createDirectories(writable)) {
        std::fprintf(stderr, "vuld: cannot create the writable folder %s\n", writable.c_str());
        return false;
    }
    // An existing folder may still belong to someone else or be read-only. Execute permission is
    // tested as well, because without it the files inside a folder cannot be reached.
    if (::access(writable.c_str(), R_OK | W_OK | X_OK) != 0) {
        std::fprintf(stderr, "vuld: the writable folder %s cannot be used: %s\n", writable.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::string resources = findResources();
    if (resources.empty()) return false;
    files->setSearchPaths({resources});
    eng::log("vuld: resources %s, writable folder %s", resources.c_str(), writable.c_str());
    return true;
}

std::string Host::findResources() const {
    std::vector<std::string> candidates;
    // A folder named by the user is the only candidate, so a mistyped one is reported instead of
    // being silently replaced by a default. Without one, the candidates are tried in the order
    // they are added.
    if (!options_.resources.empty()) {
        candidates.push_back(absolute(options_.resources));
    } else {
        candidates.push_back(VULD_DEFAULT_RESOURCE_DIR);
        // This call works before SDL_Init, which has not run yet. It may return null; otherwise
        // the path ends in a separator, so the folder name is appended directly, and the caller
        // must free it with SDL_free.
        if (char* base = SDL_GetBasePath()) {
            candidates.push_back(std::string(base) + "Resources");
            SDL_free(base);
        }
    }
    for (const std::string& dir : candidates) {
        if (isResourceFolder(dir)) return dir;
    }
    // The message names each folder tried, as in "resources not found: A, B hold no fonts.plist",
    // with the verb matching their number.
    std::fprintf(stderr, "vuld: resources not found: ");
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        std::fprintf(stderr, "%s%s", i ? ", " : "", candidates[i].c_str());
    }
    std::fprintf(stderr, " %s no %s (give the application package with --resources DIR)\n",
                 candidates.size() > 1 ? "hold" : "holds", kResourceMarker);
    return std::string();
}

// Leaves window_ null on a headless success. On false the reason has been printed and the caller
// is expected to call shutDown().
bool Host::startSdl() {
    // SDL also answers this from the environment variable of the same name, so a driver picked
    // there counts as chosen.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool chosen = asked && *asked;
    // A chosen driver skips the test because it may need neither variable, as with "offscreen".
    if (!options_.headless && !chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    // Leaving video out lets a headless run start on a machine with no display server; the event
    // queue is still there for the loop to poll.
    if (!options_.headless) systems |= SDL_INIT_VIDEO;
    if (SDL_Init(systems) != 0) {
        if (options_.headless) {
            std::fprintf(stderr, "vuld: cannot start SDL: %s\n", SDL_GetError());
        } else {
            noDisplay(SDL_GetError());
        }
        return false;
    }
    // Set before the later checks can fail, so that SDL_Quit() also runs when the driver is
    // refused or the window does not open.
    sdlStarted_ = true;
    if (options_.headless) return true;

    // SDL falls back to drivers that show nothing; use them only when asked to.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        noDisplay(("SDL found only its " + driver + " video driver").c_str());
        return false;
    }

    // The width and height are in screen units. With high DPI allowed, a 960x640 window may have
    // 1920x1280 pixels, so code that needs pixels asks pixelSize().
    window_ = SDL_CreateWindow("vuld", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "vuld: cannot open a %dx%d window (%s); use --headless to run without one\n",
                     options_.width, options_.height, SDL_GetError());
        return false;
    }
    // SDL starts with text input on; the view decides when it is wanted.
    SDL_StopTextInput();
    return true;
}

void Host::noDisplay(const char* reason) {
    std::fprintf(stderr, "vuld: no display to open a window on (%s); use --headless to run without one\n",
                 reason);
}

// Needs the window from startSdl() or, when there is none, draws into an off-screen frame of the
// size in the options.
bool Host::makeRenderer() {
    std::unique_ptr<eng::SdlRenderer> renderer =
        window_ ? eng::SdlRenderer::createForWindow(window_)
                : eng::SdlRenderer::createOffscreen(options_.width, options_.height);
    if (!renderer) {
        std::fprintf(stderr, "vuld: cannot make a renderer (%s)\n", SDL_GetError());
        return false;
    }
    // A window presents its frame; keep a copy so the last one can be saved.
    if (window_ && !options_.screenshot.empty()) renderer->setKeepFrame(true);
    // The plain pointer has to be taken before the move below, which leaves the unique_ptr empty.
    // It is only borrowed from then on, and shutDown() clears it.
    renderer_ = renderer.get();
    eng::Director::getInstance()->setRenderer(std::move(renderer));
    return true;
}

// The off-screen frame has exactly the size in the options. For a window the renderer's own output
// size is preferred, and the window's pixel size is used when there is no renderer or the query
// fails.
void Host::pixelSize(int& width, int& height) const {
    width = options_.width;
    height = options_.height;
    if (!window_) return;
    SDL_Renderer* sdl = SDL_GetRenderer(window_);
    if (!sdl || SDL_GetRendererOutputSize(sdl, &width, &height) != 0) {
        SDL_GetWindowSizeInPixels(window_, &width, &height);
    }
}

// Each pass drains the events, runs one frame, tests the reasons to stop, updates text input and
// then waits. The times in last and next are performance counter ticks, not seconds.
void Host::loop() {
    eng::Director* director = eng::Director::getInstance();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Kept as a double so that the fraction of a tick in each interval is carried along and not
    // lost on every frame.
    double next = static_cast<double>(last);
    int frames = 0;
    // A headless run of a given number of frames steps them as fast as it can;
    // every other run keeps to real time.
    const bool fixedSteps = options_.headless && options_.frames > 0;
    for (;;) {
        SDL_Event event;
        bool keepGoing = true;
        while (keepGoing && SDL_PollEvent(&event))
            keepGoing = handleEvent(event);
        // A quit request ends the loop at once: later events stay in the queue and no further
        // frame is drawn.
        if (!keepGoing) return;

        double interval = director->getAnimationInterval();
        // Written as a negated comparison so that NaN is caught along with zero and negative
        // intervals.
        if (!(interval > 0.0)) interval = 1.0 / 60.0;
        float dt = static_cast<float>(interval);
        Uint64 now = SDL_GetPerformanceCounter();
        // The first frame has no earlier one to measure from, so it gets the nominal interval.
        // Fixed steps keep that interval throughout: 60 frames at 1/60 advance the game by one
        // second however quickly they run.
        if (!fixedSteps && frames > 0) dt = static_cast<float>((now - last) / frequency);
        last = now;

        const auto frameStart = std::chrono::steady_clock::now();
        director->mainLoop(dt);
        ++frames;
        if (options_.frameLog) {
            const auto frameEnd = std::chrono::steady_clock::now();
            using Ms = std::chrono::duration<double, std::milli>;
            std::fprintf(stderr, "vuld: frame %d ended at %.3f ms, took %.3f ms\n", frames,
                         Ms(frameEnd.time_since_epoch()).count(), Ms(frameEnd - frameStart).count());
        }
        if (director->isEnded()) return;
        // Tested after the frame was counted: with --frames 3 the third frame is completed and the
        // loop returns without waiting for a fourth.
        if (options_.frames > 0 && frames >= options_.frames) return;
        syncTextInput();
        if (fixedSteps) continue;

        // Sleep until the next frame is due; after a long stall start afresh.
        next += interval * frequency;
        now = SDL_GetPerformanceCounter();
        // At 60 frames a second an interval is about 16.7 ms. A frame that took 10 ms leaves 6.7
        // ms, cut to a delay of 6. One that took 20 ms is 3.3 ms late, less than an interval, so
        // the schedule stands and the following waits shrink until it is caught up.
        double ahead = next - static_cast<double>(now);
        if (ahead > 0.0) {
            SDL_Delay(static_cast<Uint32>(ahead * 1000.0 / frequency));
        } else if (-ahead > interval * frequency) {
            // Without this, a stall of a second would be followed by dozens of frames run back to
            // back to catch up.
            next = static_cast<double>(now);
        }
    }
}

// Only a quit request gives false; unknown events are ignored and the loop goes on.
bool Host::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            return true;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(TouchPhase::Began, event.button.x, event.button.y);
            return true;
        case SDL_MOUSEMOTION:
            // Movement with the left button up is hovering, which has no counterpart in touches.
            if (event.motion.state & SDL_BUTTON_LMASK)
                touch(TouchPhase::Moved, event.motion.x, event.motion.y);
            return true;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                touch(TouchPhase::Ended, event.button.x, event.button.y);
            return true;
        case SDL_TEXTINPUT:
            eng::IMEDispatcher::getInstance()->dispatchInsertText(std::string(event.text.text));
            return true;
        case SDL_KEYDOWN: {
            eng::KeypadDispatcher* keypad = eng::Director::getInstance()->getKeypadDispatcher();
            SDL_Keycode key = event.key.keysym.sym;
            // The form has the first claim, so an Escape that closes it does not also act as the
            // back key. Repeats from a held key are not offered to it, and of the branches below
            // only Backspace accepts them, so holding that key goes on deleting.
            if (!event.key.repeat && formKey(key)) return true;
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) {
                keypad->dispatchKeypad(eng::KeypadKey::Back);
            } else if ((key == SDLK_F1 || key == SDLK_MENU) && !event.key.repeat) {
                keypad->dispatchKeypad(eng::KeypadKey::Menu);
            } else if (textInput_ && key == SDLK_BACKSPACE) {
                eng::IMEDispatcher::getInstance()->dispatchDeleteBackward();
            } else if (textInput_ && (key == SDLK_RETURN || key == SDLK_KP_ENTER) && !event.key.repeat) {
                eng::IMEDispatcher::getInstance()->dispatchReturn();
            }
            return true;
        }
        default:
            return true;
    }
}

// The result is false both for keys the form has no use for and when no form is open; the key then
// takes its ordinary route.
bool Host::formKey(int key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Escape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Return);
        case SDLK_TAB:
            return DesktopLoginForm::keyPressed(DesktopLoginForm::Key::Tab);
        default:
            return false;
    }
}

void Host::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // SDL sends this for every change of size, including those the program makes itself, and
        // before any RESIZED event. That is why RESIZED below needs only a redraw.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            redrawWindow();
            surfaceChanged();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        // A minimised window can come back as restored or as maximised. When it was not minimised
        // at all, enterForeground() does nothing.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            redrawWindow();
            enterForeground();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESIZED:
            redrawWindow();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be released while another window has the focus, so the touch is ended
            // here and not left hanging. The coordinates play no part in a cancellation.
            if (touchDown_) touch(TouchPhase::Cancelled, 0, 0);
            break;
        default:
            break;
    }
}

void Host::redrawWindow() {
    // The renderer presents only frames that changed; the window's pixels may be gone.
    if (renderer_) renderer_->redrawNextFrame();
}

void Host::surfaceChanged() {
    int width = 0;
    int height = 0;
    pixelSize(width, height);
    eng::GLView* view = eng::GLView::getInstance();
    eng::Size frame = view->getFrameSize();
    // A window may briefly report no area; the previous frame size is then kept.
    if (width <= 0 || height <= 0) return;
    // Several events can report the same size, and the core should go through its renderer entry
    // point only for a real change.
    if (static_cast<int>(frame.width) == width && static_cast<int>(frame.height) == height) return;
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // The same entry point that launched the core in run(), called once the view already has the
    // new frame size.
    vuldRendererInit(width, height);
}

void Host::enterBackground() {
    // The flag makes the two notifications alternate: two minimise events in a row tell the
    // application only once.
    if (inBackground_) return;
    inBackground_ = true;
    // Goes out before the application is told, so no touch stays down across the pause.
    if (touchDown_) touch(TouchPhase::Cancelled, 0, 0);
    if (eng::Application* app = eng::Application::getInstance()) app->applicationDidEnterBackground();
}

void Host::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (eng::Application* app = eng::Application::getInstance()) app->applicationWillEnterForeground();
}

// Called after a frame because the view is asked and does not report changes itself. SDL is called
// only when the answer differs from textInput_, which therefore stays false in a headless run.
void Host::syncTextInput() {
    if (!window_) return;
    bool wanted = eng::GLView::getInstance()->isIMEKeyboardOpen();
    if (wanted == textInput_) return;
    textInput_ = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Host::touch(TouchPhase phase, int x, int y) {
    // Mouse positions are in screen points; touches are in frame pixels.
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    pixelSize(pixelsWide, pixelsHigh);
    // With a window 960 points and 1920 pixels wide the factor is 2, so a mouse x of 100 becomes
    // 200. A window with no width uses a factor of 1, which avoids dividing by zero.
    float scaleX = pointsWide > 0 ? static_cast<float>(pixelsWide) / static_cast<float>(pointsWide) : 1.0f;
    float scaleY = pointsHigh > 0 ? static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh) : 1.0f;
    std::vector<eng::TouchInput> touches{
        eng::TouchInput{0, static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY}};

    eng::TouchDispatcher* dispatcher = eng::Director::getInstance()->getTouchDispatcher();
    switch (phase) {
        case TouchPhase::Began:
            // There is one touch at a time, so a second press without a release between them is
            // dropped. Moves and releases count only after a press that was passed on; a release
            // following a cancellation goes nowhere.
            if (touchDown_) return;
            touchDown_ = true;
            dispatcher->touchesBegan(touches);
            break;
        case TouchPhase::Moved:
            if (touchDown_) dispatcher->touchesMoved(touches);
            break;
        case TouchPhase::Ended:
            if (!touchDown_) return;
            touchDown_ = false;
            dispatcher->touchesEnded(touches);
            break;
        case TouchPhase::Cancelled:
            if (!touchDown_) return;
            touchDown_ = false;
            dispatcher->cancelAllTouches();
            break;
    }
}

bool Host::writeScreenshot() {
    std::string path = absolute(options_.screenshot);
    eng::Image* image = new eng::Image();
    // The chain stops at the first step that fails. The image is released on both outcomes, which
    // gives back the reference that came with new.
    bool ok = renderer_ && renderer_->readFrame(*image) && image->saveToFile(path);
    image->release();
    if (!ok) {
        std::fprintf(stderr, "vuld: cannot write the screenshot %s\n", path.c_str());
        return false;
    }
    eng::log("vuld: screenshot written to %s", path.c_str());
    return true;
}

// Works from any stage of the start, because each part is undone only if it exists, and the flags
// are reset on the way. The core goes first, while the window and SDL are still there for it.
void Host::shutDown() {
    // The director can exist before the launch, since makeRenderer() hands it the renderer; the
    // second test covers a stop between the two.
    if (launched_ || eng::Director::peekInstance()) vuldShutdown();
    renderer_ = nullptr;
    launched_ = false;
    eng::Font::purge();
    // Also waits for a device still being opened, before SDL stops.
    eng::AudioEngine::end();
    eng::GLView::destroyInstance();
    if (window_) {
        if (textInput_) SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}
