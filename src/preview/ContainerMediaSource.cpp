// The "stowboxsrc" GStreamer element behind "stowbox-media:" URLs. It stands
// where Qt's device source would: that one answers a request of the pipeline
// later, on the GUI thread, with the bytes at wherever the device stands by
// then, and a request that a flush abandoned is still answered; that answer
// then waits in the source's queue and is handed, whatever its offset, to the
// next request (smeared pictures, a file called damaged, or an end of the
// stream at its first instant). Here each request reads, on its own thread,
// the bytes at its own offset. Rule: no read of a device once withdraw returned.
#include "preview/ContainerMediaSource.h"

#include <gst/base/gstbasesrc.h>
#include <gst/gst.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "preview/ContainerMediaDevice.h"

namespace {

constexpr const char* protocol = "stowbox-media";

// A published device; `busy` counts the reads running on it.
struct Published {
  ContainerMediaDevice* device = nullptr;
  GstElement* element = nullptr;  // the source element reading it, from its start to its stop; not owned
  int busy = 0;
  std::mutex reading;  // one seek-and-read at a time on the device
};

std::mutex registryLock;
std::condition_variable registryIdle;                // registryLock
std::map<quint64, Published> published;              // registryLock
std::map<ContainerMediaDevice*, quint64> tokenOf;    // registryLock
quint64 lastToken = 0;                               // registryLock

// Holds a published device for one call of the element; empty when the token
// names none (withdrawn, or never published).
class Held {
public:
  explicit Held(quint64 token) {
    std::lock_guard<std::mutex> locker(registryLock);
    const auto it = published.find(token);
    if (it == published.end() || !it->second.device) return;
    _entry = &it->second;
    ++_entry->busy;
  }
  ~Held() {
    if (!_entry) return;
    std::lock_guard<std::mutex> locker(registryLock);
    if (--_entry->busy == 0) registryIdle.notify_all();
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  Published* operator->() const { return _entry; }
  explicit operator bool() const { return _entry != nullptr; }

private:
  Published* _entry = nullptr;
};

// The URL of a published device, as publish hands it out and the element
// tells it back; tokenFromUri reads it.
QString uriOfToken(quint64 token) { return QStringLiteral("%1:///%2").arg(QLatin1String(protocol)).arg(token); }

quint64 tokenFromUri(const gchar* uri) {
  if (!uri) return 0;
  const QUrl url(QString::fromUtf8(uri));
  if (url.scheme() != QLatin1String(protocol)) return 0;
  bool ok = false;
  const quint64 token = url.path().mid(1).toULongLong(&ok);
  return ok ? token : 0;
}

struct StowboxSrc {
  GstBaseSrc parent;
  quint64 token;     // object lock; set before the element starts
  gboolean flushing; // object lock: between unlock and unlock_stop
  guint flushes;     // object lock: unlocks so far, so a fill sees one that came and went
};

struct StowboxSrcClass {
  GstBaseSrcClass parentClass;
};

GType stowboxSrcType();

StowboxSrc* asSource(gpointer object) { return reinterpret_cast<StowboxSrc*>(object); }

quint64 tokenOfSource(StowboxSrc* source) {
  GST_OBJECT_LOCK(source);
  const quint64 token = source->token;
  GST_OBJECT_UNLOCK(source);
  return token;
}

GstURIType uriType(GType) { return GST_URI_SRC; }

const gchar* const* uriProtocols(GType) {
  static const gchar* const protocols[] = {protocol, nullptr};
  return protocols;
}

gchar* uriOf(GstURIHandler* handler) {
  return g_strdup(uriOfToken(tokenOfSource(asSource(handler))).toUtf8().constData());
}

gboolean setUri(GstURIHandler* handler, const gchar* uri, GError** error) {
  const quint64 token = tokenFromUri(uri);
  if (token == 0) {
    g_set_error(error, GST_URI_ERROR, GST_URI_ERROR_BAD_URI, "Not a stowbox media URI: %s", uri ? uri : "");
    return FALSE;
  }
  StowboxSrc* source = asSource(handler);
  GST_OBJECT_LOCK(source);
  source->token = token;
  GST_OBJECT_UNLOCK(source);
  return TRUE;
}

void uriHandlerInit(gpointer interface, gpointer) {
  auto* handler = static_cast<GstURIHandlerInterface*>(interface);
  handler->get_type = uriType;
  handler->get_protocols = uriProtocols;
  handler->get_uri = uriOf;
  handler->set_uri = setUri;
}

// A decoder that shows what it decodes without the pictures it refers to
// (libav's, by default) paints grey blocks from a file whose first packets
// are not a key frame, until the first one comes: it waits for a whole
// picture, as ffmpeg does.
void decodeWholePicturesOnly(GstBin*, GstBin*, GstElement* element, gpointer) {
  GParamSpec* property = g_object_class_find_property(G_OBJECT_GET_CLASS(element), "output-corrupt");
  if (property && property->value_type == G_TYPE_BOOLEAN && (property->flags & G_PARAM_WRITABLE))
    g_object_set(element, "output-corrupt", FALSE, nullptr);
}

// The pipeline an element is in (a reference), or null.
GstObject* pipelineOf(GstElement* element) {
  GstObject* top = gst_object_get_parent(GST_OBJECT(element));
  while (top) {
    GstObject* above = gst_object_get_parent(top);
    if (!above) break;
    gst_object_unref(top);
    top = above;
  }
  return top;
}

// Once for the player's whole pipeline, before its decoders are added.
void watchDecodersOf(GstElement* source) {
  GstObject* top = pipelineOf(source);
  if (!top) return;
  static const char* const watched = "stowbox-watches-decoders";
  if (GST_IS_BIN(top) && !g_object_get_data(G_OBJECT(top), watched)) {
    g_object_set_data(G_OBJECT(top), watched, GINT_TO_POINTER(1));
    g_signal_connect(top, "deep-element-added", G_CALLBACK(decodeWholePicturesOnly), nullptr);
  }
  gst_object_unref(top);
}

// Which element reads a published device: registryLock held.
void setElementLocked(quint64 token, GstElement* element, GstElement* was) {
  const auto it = published.find(token);
  if (it != published.end() && it->second.element == was) it->second.element = element;
}

gboolean sourceStart(GstBaseSrc* base) {
  watchDecodersOf(GST_ELEMENT(base));
  {
    std::lock_guard<std::mutex> locker(registryLock);
    setElementLocked(tokenOfSource(asSource(base)), GST_ELEMENT(base), nullptr);
  }
  if (Held(tokenOfSource(asSource(base)))) return TRUE;
  GST_ELEMENT_ERROR(base, RESOURCE, OPEN_READ, ("The file is no longer available."), (nullptr));
  return FALSE;
}

gboolean sourceStop(GstBaseSrc* base) {
  std::lock_guard<std::mutex> locker(registryLock);
  setElementLocked(tokenOfSource(asSource(base)), nullptr, GST_ELEMENT(base));
  return TRUE;
}

// A flush (a seek, a stop, a new source) waits on the thread that asked for it,
// the GUI thread, until the fill running now returns: the fill must not wait
// for the container then.
gboolean sourceUnlock(GstBaseSrc* base) {
  StowboxSrc* source = asSource(base);
  GST_OBJECT_LOCK(source);
  source->flushing = TRUE;
  ++source->flushes;
  GST_OBJECT_UNLOCK(source);
  if (const Held held{tokenOfSource(source)}) held->device->interruptReads();
  return TRUE;
}

gboolean sourceUnlockStop(GstBaseSrc* base) {
  StowboxSrc* source = asSource(base);
  GST_OBJECT_LOCK(source);
  source->flushing = FALSE;
  GST_OBJECT_UNLOCK(source);
  if (const Held held{tokenOfSource(source)}) held->device->resumeReads();
  return TRUE;
}

// The flushes so far, or -1 while one runs.
qint64 flushesOf(StowboxSrc* source) {
  GST_OBJECT_LOCK(source);
  const qint64 flushes = source->flushing ? -1 : qint64(source->flushes);
  GST_OBJECT_UNLOCK(source);
  return flushes;
}

gboolean sourceIsSeekable(GstBaseSrc*) { return TRUE; }

gboolean sourceSize(GstBaseSrc* base, guint64* size) {
  const Held held(tokenOfSource(asSource(base)));
  if (!held) return FALSE;
  *size = guint64(held->device->size());
  return TRUE;
}

GstFlowReturn sourceFill(GstBaseSrc* base, guint64 offset, guint length, GstBuffer* buffer) {
  StowboxSrc* source = asSource(base);
  const qint64 flushes = flushesOf(source);
  if (flushes < 0) return GST_FLOW_FLUSHING;
  const Held held(tokenOfSource(source));
  if (!held) return GST_FLOW_FLUSHING;
  ContainerMediaDevice* device = held->device;
  if (qint64(offset) >= device->size()) return GST_FLOW_EOS;
  GstMapInfo map;
  if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) return GST_FLOW_ERROR;
  qint64 got = -1;
  {
    // The device's reads wait for the container, never without bound, and
    // end at once when it closes.
    std::lock_guard<std::mutex> locker(held->reading);
    if (flushesOf(source) == flushes && device->seek(qint64(offset)))
      got = device->read(reinterpret_cast<char*>(map.data), qint64(length));
  }
  gst_buffer_unmap(buffer, &map);
  // Cut short by a flush: nobody waits for these bytes any more.
  if (flushesOf(source) != flushes) return GST_FLOW_FLUSHING;
  if (got < 0) {
    GST_ELEMENT_ERROR(base, RESOURCE, READ, ("The file could not be read."),
                      ("read failed at offset %llu", static_cast<unsigned long long>(offset)));
    return GST_FLOW_ERROR;
  }
  if (got == 0) return GST_FLOW_EOS;
  gst_buffer_resize(buffer, 0, gssize(got));
  GST_BUFFER_OFFSET(buffer) = offset;
  GST_BUFFER_OFFSET_END(buffer) = offset + guint64(got);
  return GST_FLOW_OK;
}

GstStaticPadTemplate sourcePad = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);

void sourceClassInit(gpointer klass, gpointer) {
  auto* element = static_cast<GstElementClass*>(klass);
  gst_element_class_add_static_pad_template(element, &sourcePad);
  gst_element_class_set_static_metadata(element, "Stowbox container file", "Source/File",
                                        "Reads one file of the open Stowbox container", "Stowbox");
  auto* base = static_cast<GstBaseSrcClass*>(klass);
  base->start = sourceStart;
  base->stop = sourceStop;
  base->unlock = sourceUnlock;
  base->unlock_stop = sourceUnlockStop;
  base->is_seekable = sourceIsSeekable;
  base->get_size = sourceSize;
  base->fill = sourceFill;
}

void sourceInit(GTypeInstance* instance, gpointer) {
  asSource(instance)->token = 0;
  asSource(instance)->flushing = FALSE;
  asSource(instance)->flushes = 0;
  gst_base_src_set_format(GST_BASE_SRC(instance), GST_FORMAT_BYTES);
}

GType stowboxSrcType() {
  static const GType type = [] {
    const GTypeInfo info = {sizeof(StowboxSrcClass), nullptr, nullptr, sourceClassInit, nullptr, nullptr,
                            sizeof(StowboxSrc),      0,       sourceInit, nullptr};
    const GType made = g_type_register_static(GST_TYPE_BASE_SRC, "StowboxContainerSrc", &info, GTypeFlags(0));
    const GInterfaceInfo uriHandler = {uriHandlerInit, nullptr, nullptr};
    g_type_add_interface_static(made, GST_TYPE_URI_HANDLER, &uriHandler);
    return made;
  }();
  return type;
}

// Registers the element once; false when GStreamer cannot start here.
bool registered() {
  static const bool done = [] {
    if (!gst_init_check(nullptr, nullptr, nullptr)) return false;
    return gst_element_register(nullptr, "stowboxsrc", GST_RANK_PRIMARY, stowboxSrcType()) == TRUE;
  }();
  return done;
}

}  // namespace

namespace ContainerMediaSource {

QUrl publish(ContainerMediaDevice* device) {
  if (!device || !device->isOpen() || !registered()) return {};
  std::lock_guard<std::mutex> locker(registryLock);
  quint64& token = tokenOf[device];
  if (token == 0) {
    token = ++lastToken;
    published[token].device = device;
  }
  return QUrl(uriOfToken(token));
}

bool seek(ContainerMediaDevice* device, qint64 positionMs) {
  GstObject* pipeline = nullptr;
  {
    std::lock_guard<std::mutex> locker(registryLock);
    const auto token = tokenOf.find(device);
    if (token == tokenOf.end()) return false;
    const Published& entry = published[token->second];
    // Not under the lock: the seek's flush asks the element to unlock.
    if (entry.element) pipeline = pipelineOf(entry.element);
  }
  if (!pipeline) return false;
  const bool done = GST_IS_ELEMENT(pipeline) &&
                    gst_element_seek_simple(GST_ELEMENT(pipeline), GST_FORMAT_TIME, GST_SEEK_FLAG_FLUSH,
                                            gint64(qMax<qint64>(0, positionMs)) * GST_MSECOND);
  gst_object_unref(pipeline);
  return done;
}

void withdraw(ContainerMediaDevice* device) {
  std::unique_lock<std::mutex> locker(registryLock);
  const auto it = tokenOf.find(device);
  if (it == tokenOf.end()) return;
  const quint64 token = it->second;
  tokenOf.erase(it);
  Published& entry = published[token];
  entry.device = nullptr;
  registryIdle.wait(locker, [&] { return entry.busy == 0; });
  published.erase(token);
}

}  // namespace ContainerMediaSource
