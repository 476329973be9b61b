// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "WindowFrames.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A window manager answers within a few milliseconds; one that has not within this
// long is taken to give no answer.
constexpr int answerMs = 1000;

// Qt's own connection to the X server, where the program runs on X11.
xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <class T> using Reply = std::unique_ptr<T, decltype(&free)>;

struct Atoms {
    xcb_atom_t supported = XCB_ATOM_NONE;
    xcb_atom_t supportingWmCheck = XCB_ATOM_NONE;
    xcb_atom_t requestFrameExtents = XCB_ATOM_NONE;
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
};

// Asked for all at once, so that the four cost one round trip.
Atoms Intern(xcb_connection_t* connection)
{
    constexpr std::array names{"_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
                               "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    for (size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, false, uint16_t(strlen(names[i])), names[i]);
    std::array<xcb_atom_t, names.size()> atoms{};
    for (size_t i = 0; i < names.size(); ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookies[i], nullptr), free);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return {atoms[0], atoms[1], atoms[2], atoms[3]};
}

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                      xcb_atom_t type)
{
    return xcb_get_property(connection, false, window, property, type, 0, 4096);
}

// The 32-bit items of the property asked for, empty if it has none of that type.
std::vector<uint32_t> Items(xcb_connection_t* connection, xcb_get_property_cookie_t cookie, xcb_atom_t type)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// _NET_FRAME_EXTENTS: left, right, top, bottom, in device pixels. Read once the window
// manager has said it set them, so that the read waits on the server alone.
std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t frameExtents,
                                qreal devicePixelRatio)
{
    const std::vector<uint32_t> edges =
        Items(connection, AskProperty(connection, window, frameExtents, XCB_ATOM_CARDINAL), XCB_ATOM_CARDINAL);
    if (edges.size() != 4)
        return std::nullopt;
    const auto logical = [&](uint32_t edge) { return qRound(edge / devicePixelRatio); };
    return QMargins(logical(edges[0]), logical(edges[2]), logical(edges[1]), logical(edges[3]));
}

// Someone told of a frame while context exists.
struct Listener {
    QPointer<QObject> context;
    TFrameTold told;
};

struct Watch {
    xcb_window_t window;
    qreal devicePixelRatio;
    Listener listener;
};

// What the window manager was asked and what it told, learnt from the PropertyNotify events
// it causes. Waiting for it on the GUI thread cost each form 4 to 17 ms at start-up (up to 1 s
// where it never answered), and polling after mapping woke the program every 10 ms for 2 s.
class FrameEvents : public QAbstractNativeEventFilter {
public:
    void Ask();
    void WhenKnown(QObject* context, TFrameTold told);
    bool WillBeTold();
    void WatchDrawn(QWindow* window, QObject* context, TFrameTold told);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    bool Connect(xcb_connection_t* connection);
    void Settle();
    void Answer(std::optional<QMargins> frame);
    void Drawn(xcb_window_t window);

    xcb_connection_t* connection_ = nullptr;
    Atoms atoms_;
    // The window the question is about, until answered.
    xcb_window_t asked_ = XCB_WINDOW_NONE;
    qreal askedRatio_ = 1;
    QDeadlineTimer deadline_;
    // What the window manager supports (_NET_SUPPORTED) and whether one runs
    // (_NET_SUPPORTING_WM_CHECK), until the replies are taken.
    std::optional<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> support_;
    bool tellsDrawn_ = false;
    std::optional<QMargins> frame_;
    std::vector<Listener> waiting_;
    QPointer<QTimer> timeout_;
    std::vector<Watch> watches_;
};

// Never freed: events may reach it until the end.
FrameEvents& Events()
{
    static auto* const events = new FrameEvents;
    return *events;
}

bool FrameEvents::Connect(xcb_connection_t* connection)
{
    if (!connection)
        return false;
    if (connection != connection_ || atoms_.frameExtents == XCB_ATOM_NONE) {
        connection_ = connection;
        atoms_ = Intern(connection);
        watches_.clear();
    }
    QCoreApplication::instance()->installNativeEventFilter(this);  // once: it replaces an earlier installation
    return true;
}

// The request goes out at once, before the replies say whether the window manager offers
// the estimate: one that does not ignores it, as the hints ask. So the window manager works
// out its answer while the program goes on, and the program waits for no reply here but
// the atoms'.
void FrameEvents::Ask()
{
    if (asked_ != XCB_WINDOW_NONE || support_)
        return;
    frame_.reset();
    tellsDrawn_ = false;
    if (!Connect(Connection()))
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    support_.emplace(AskProperty(connection_, root, atoms_.supported, XCB_ATOM_ATOM),
                     AskProperty(connection_, root, atoms_.supportingWmCheck, XCB_ATOM_WINDOW));
    // A window of its own, since a window Qt made before showing it would take the frame
    // into its position when shown, and so lose the frame's place.
    asked_ = xcb_generate_id(connection_);
    askedRatio_ = qGuiApp->devicePixelRatio();
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, asked_, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = asked_;
    request.type = atoms_.requestFrameExtents;
    xcb_send_event(connection_, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    deadline_ = QDeadlineTimer(answerMs);
}

// Takes the replies about the hints, sent for long before: where the window manager offers
// no estimate, none is coming.
void FrameEvents::Settle()
{
    if (!support_)
        return;
    const auto [supportedCookie, checkCookie] = *std::exchange(support_, std::nullopt);
    const std::vector<uint32_t> supported = Items(connection_, supportedCookie, XCB_ATOM_ATOM);
    const bool running = !Items(connection_, checkCookie, XCB_ATOM_WINDOW).empty();
    const auto lists = [&](xcb_atom_t hint) {
        return running && std::ranges::find(supported, hint) != supported.end();
    };
    tellsDrawn_ = lists(atoms_.frameExtents);
    if (!lists(atoms_.requestFrameExtents) && asked_ != XCB_WINDOW_NONE)
        Answer(std::nullopt);
}

void FrameEvents::Answer(std::optional<QMargins> frame)
{
    if (asked_ != XCB_WINDOW_NONE) {
        xcb_destroy_window(connection_, asked_);
        xcb_flush(connection_);
        asked_ = XCB_WINDOW_NONE;
    }
    frame_ = frame;
    if (timeout_) {
        timeout_->stop();
        timeout_->deleteLater();  // perhaps inside its own signal
        timeout_ = nullptr;
    }
    for (const Listener& waiting : std::exchange(waiting_, {}))
        if (waiting.context)
            waiting.told(frame_);
}

void FrameEvents::WhenKnown(QObject* context, TFrameTold told)
{
    Settle();
    if (asked_ == XCB_WINDOW_NONE) {
        told(frame_);
        return;
    }
    waiting_.push_back({context, std::move(told)});
    if (!timeout_) {
        timeout_ = new QTimer(QCoreApplication::instance());
        timeout_->setSingleShot(true);
        QObject::connect(timeout_, &QTimer::timeout, timeout_, [this] { Answer(std::nullopt); });
        timeout_->start(std::max<qint64>(0, deadline_.remainingTime()));
    }
}

bool FrameEvents::WillBeTold()
{
    Settle();
    return tellsDrawn_;
}

void FrameEvents::WatchDrawn(QWindow* window, QObject* context, TFrameTold told)
{
    if (!window->handle() || !Connect(Connection()))
        return;
    std::erase_if(watches_, [](const Watch& watch) { return !watch.listener.context; });
    watches_.push_back({xcb_window_t(window->winId()), window->devicePixelRatio(), {context, std::move(told)}});
}

void FrameEvents::Drawn(xcb_window_t window)
{
    std::erase_if(watches_, [](const Watch& watch) { return !watch.listener.context; });
    const std::vector<Watch> watches = watches_;  // a listener may watch again
    for (const Watch& watch : watches)
        if (watch.window == window && watch.listener.context)
            watch.listener.told(Extents(connection_, window, atoms_.frameExtents, watch.devicePixelRatio));
}

// Qt reads the frames of its own windows from the same events, so each goes on to it.
bool FrameEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || atoms_.frameExtents == XCB_ATOM_NONE)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom != atoms_.frameExtents)
        return false;
    if (change->window == asked_)
        Answer(Extents(connection_, asked_, atoms_.frameExtents, askedRatio_));
    else
        Drawn(change->window);
    return false;
}

}  // namespace

void AskFrameToCome()
{
    Events().Ask();
}

void WhenFrameToComeKnown(QObject* context, TFrameTold told)
{
    Events().WhenKnown(context, std::move(told));
}

bool FrameWillBeTold()
{
    return Events().WillBeTold();
}

void WatchFrameDrawn(QWindow* window, QObject* context, TFrameTold told)
{
    Events().WatchDrawn(window, context, std::move(told));
}

void ResizeClientArea(QWindow* window, QSize size)
{
    xcb_connection_t* const connection = Connection();
    if (!connection || !window->handle())
        return;
    const qreal ratio = window->devicePixelRatio();
    const std::array<uint32_t, 2> values{uint32_t(qRound(size.width() * ratio)),
                                         uint32_t(qRound(size.height() * ratio))};
    xcb_configure_window(connection, xcb_window_t(window->winId()), XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(connection);
}
