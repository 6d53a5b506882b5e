# A notification server that takes every call on the session bus and never answers one: the
# program must not wait for it.
import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib


class Silent(dbus.service.Object):
    @dbus.service.method("org.freedesktop.Notifications", in_signature="", out_signature="as",
                         async_callbacks=("ok", "err"))
    def GetCapabilities(self, ok, err):
        pass

    @dbus.service.method("org.freedesktop.Notifications", in_signature="susssasa{sv}i", out_signature="u",
                         async_callbacks=("ok", "err"))
    def Notify(self, app, replaces, icon, summary, body, actions, hints, expire, ok, err):
        pass

    @dbus.service.method("org.freedesktop.Notifications", in_signature="u", out_signature="",
                         async_callbacks=("ok", "err"))
    def CloseNotification(self, nid, ok, err):
        pass


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName("org.freedesktop.Notifications", bus)
Silent(bus, "/org/freedesktop/Notifications")
loop = GLib.MainLoop()
# Bounded: it ends by itself should the test leave it behind.
GLib.timeout_add_seconds(120, loop.quit)
loop.run()
