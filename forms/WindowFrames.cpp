// SPDX-FileCopyrightText: rgbcut authors
// SPDX-License-Identifier: MIT
#include "WindowFrames.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A window manager answers within a few milliseconds; one that has not within this
// long is taken to give no answer.
constexpr int answerMs = 1000;
constexpr int pollMs = 2;

// Qt's own connection to the X server, where the program runs on X11.
xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, false, uint16_t(strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit items of the window's property, empty if it has none of that type.
std::vector<uint32_t> Items(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, false, window, property, type, 0, 4096);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), free);
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// The window's X11 handle and its screen's root, for a window of Qt's X11 platform.
struct X11Window {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_window_t root = XCB_WINDOW_NONE;
    qreal devicePixelRatio = 1;
};

std::optional<X11Window> X11WindowOf(QWindow* window)
{
    xcb_connection_t* const connection = Connection();
    if (!connection || !window->handle())
        return std::nullopt;
    const auto id = xcb_window_t(window->winId());
    const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), free);
    if (!tree)
        return std::nullopt;
    return X11Window{connection, id, tree->root, window->devicePixelRatio()};
}

// Whether the window manager running now lists the hint among those it supports.
bool Supports(const X11Window& x11, const char* hint)
{
    const xcb_atom_t atom = AtomNamed(x11.connection, hint);
    const std::vector<uint32_t> supported =
        Items(x11.connection, x11.root, AtomNamed(x11.connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    const bool running = !Items(x11.connection, x11.root, AtomNamed(x11.connection, "_NET_SUPPORTING_WM_CHECK"),
                                XCB_ATOM_WINDOW)
                              .empty();
    return running && std::ranges::find(supported, atom) != supported.end();
}

// _NET_FRAME_EXTENTS: left, right, top, bottom, in device pixels.
std::optional<QMargins> Extents(const X11Window& x11)
{
    const std::vector<uint32_t> edges =
        Items(x11.connection, x11.window, AtomNamed(x11.connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (edges.size() != 4)
        return std::nullopt;
    const auto logical = [&](uint32_t edge) { return qRound(edge / x11.devicePixelRatio); };
    return QMargins(logical(edges[0]), logical(edges[2]), logical(edges[1]), logical(edges[3]));
}

std::optional<QMargins> WaitForExtents(const X11Window& x11)
{
    for (const QDeadlineTimer deadline(answerMs); !deadline.hasExpired(); QThread::msleep(pollMs))
        if (const std::optional<QMargins> extents = Extents(x11))
            return extents;
    return std::nullopt;
}

}  // namespace

// Asked about a window of its own, since a window Qt made before showing it would take
// the frame into its position when shown, and so lose the frame's place.
std::optional<QMargins> FrameToCome()
{
    xcb_connection_t* const connection = Connection();
    if (!connection)
        return std::nullopt;
    X11Window x11{connection, xcb_generate_id(connection), xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root,
                  qGuiApp->devicePixelRatio()};
    if (!Supports(x11, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, x11.window, x11.root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = x11.window;
    request.type = AtomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, false, x11.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    const std::optional<QMargins> frame = WaitForExtents(x11);
    xcb_destroy_window(connection, x11.window);
    xcb_flush(connection);
    return frame;
}

bool FrameWillBeTold(QWindow* window)
{
    const std::optional<X11Window> x11 = X11WindowOf(window);
    return x11 && Supports(*x11, "_NET_FRAME_EXTENTS");
}

std::optional<QMargins> FrameDrawn(QWindow* window)
{
    const std::optional<X11Window> x11 = X11WindowOf(window);
    return x11 ? Extents(*x11) : std::nullopt;
}

void ResizeClientArea(QWindow* window, QSize size)
{
    const std::optional<X11Window> x11 = X11WindowOf(window);
    if (!x11)
        return;
    const std::array<uint32_t, 2> values{uint32_t(qRound(size.width() * x11->devicePixelRatio)),
                                         uint32_t(qRound(size.height() * x11->devicePixelRatio))};
    xcb_configure_window(x11->connection, x11->window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                         values.data());
    xcb_flush(x11->connection);
}
