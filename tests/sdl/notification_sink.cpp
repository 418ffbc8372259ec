// A stand-in for a desktop's notification service, for the reminder's D-Bus test: it owns
// org.freedesktop.Notifications on the session bus, runs the command it is given, and
// writes the application, summary and body of the first notification it receives to a
// file: lq_notification_sink OUTFILE COMMAND ARGS... Exit 0 when one came, 1 when none
// came within five seconds.
#include <gio/gio.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// GDBus checks incoming calls against this description before onCall sees them, and the replies
// must fit it too. The inputs of Notify have to stay in step with the format string that unpacks
// them in onCall.
const char* kInterface = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

// State shared by the callbacks through their data pointer. It lives on main's stack, which
// outlasts them because they run inside the loop that main runs.
struct Sink {
  GMainLoop* loop = nullptr;
  std::vector<std::string> command;
  std::string out;
  bool received = false;
};

// Answers a call by its method name. Each branch replies exactly once, since a sender left without
// a reply would wait until its own time-out.
void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
            GVariant* params, GDBusMethodInvocation* call, gpointer data) {
  auto* sink = static_cast<Sink*>(data);
  const std::string m = method;
  if (m == "GetServerInformation") {
    g_dbus_method_invocation_return_value(call,
                                          g_variant_new("(ssss)", "sink", "test", "1", "1.2"));
  } else if (m == "GetCapabilities") {
    // The "^as" format reads the array up to its null entry, so the terminator must stay.
    const gchar* caps[] = {"body", nullptr};
    g_dbus_method_invocation_return_value(call, g_variant_new("(^as)", caps));
  } else if (m == "Notify") {
    const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
    guint32 replaces = 0;
    // "&s" borrows the strings from params, so they are not freed here and must be used before
    // params goes. The null pointers skip the actions, hints and expiry time.
    g_variant_get(params, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, nullptr,
                  nullptr, nullptr);
    if (std::FILE* f = std::fopen(sink->out.c_str(), "w")) {
      std::fprintf(f, "app=%s\nsummary=%s\nbody=%s\n", app, summary, body);
      std::fclose(f);
    }
    sink->received = true;
    // A reply is always a tuple, even around one value; 1 is the id given to the notification.
    g_dbus_method_invocation_return_value(call, g_variant_new("(u)", 1u));
    g_main_loop_quit(sink->loop);
  } else {
    // CloseNotification declares no result, so an empty reply is the right one.
    g_dbus_method_invocation_return_value(call, nullptr);
  }
}

// Runs once the bus is connected but before the name is owned, so the object is already in place
// when a client finds the name.
void onName(GDBusConnection* bus, const gchar*, gpointer data) {
  auto* sink = static_cast<Sink*>(data);
  static const GDBusInterfaceVTable vtable = {onCall, nullptr, nullptr, {}};
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", info->interfaces[0],
                                    &vtable, sink, nullptr, nullptr);
  // The registration holds its own reference to the interface, so the parsed tree can be released
  // here.
  g_dbus_node_info_unref(info);
}

void onAcquired(GDBusConnection*, const gchar*, gpointer data) {
  // Only now is the name ours: run the command that sends the notification.
  auto* sink = static_cast<Sink*>(data);
  std::vector<gchar*> argv;
  // The pointers lead into the strings of sink->command, which must stay unchanged until the
  // spawn; the list has to end in null.
  for (auto& a : sink->command) argv.push_back(a.data());
  argv.push_back(nullptr);
  GError* error = nullptr;
  // Returns without waiting for the command. Waiting here would block the loop that has to answer
  // the command's own calls.
  if (!g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                     &error)) {
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], error->message);
    g_error_free(error);
    // Ends at once with received still false, so the exit code is 1 without the five-second wait.
    g_main_loop_quit(sink->loop);
  }
}

gboolean onTimeout(gpointer data) {
  g_main_loop_quit(static_cast<Sink*>(data)->loop);
  return G_SOURCE_REMOVE;
}

}  // namespace

int main(int argc, char** argv) {
  Sink sink;
  if (argc < 3) return 2;
  sink.out = argv[1];
  for (int i = 2; i < argc; ++i) sink.command.emplace_back(argv[i]);
  sink.loop = g_main_loop_new(nullptr, FALSE);
  // Only sets the request going; the callbacks come from the loop below. No handler is given for a
  // lost name, so an unreachable bus ends in the time-out.
  g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
                 onName, onAcquired, nullptr, &sink, nullptr);
  g_timeout_add_seconds(5, onTimeout, &sink);
  g_main_loop_run(sink.loop);
  return sink.received ? 0 : 1;
}
