// The source element's pipeline requests against a sink that, as this Qt's
// video sink does, hands each buffer to the GUI thread and waits for it to be
// taken: a pause asked on the GUI thread while buffers flow returns at once
// and is done without the sink ever waiting out its hand-off.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "preview/ContainerMediaDevice.h"
#include "preview/ContainerMediaSource.h"
#include "preview/MediaStubSource_test.h"

using namespace mediatest;

namespace {

// Long enough for the stream to be running whatever the machine does.
constexpr qint64 fileSize = 256 * MiB;
// Qt's sink gives up after 300 ms; this one waits longer, so that a GUI
// thread held by the pipeline shows as a hand-off that ran out.
constexpr auto handOffLimit = std::chrono::seconds(3);

// fakesink's "handoff", on the streaming thread with the sink's preroll lock
// held: the buffer goes to the GUI thread, which takes it when it turns.
struct HandOffs {
  std::mutex lock;
  std::condition_variable taken;
  int given = 0;      // lock
  int done = 0;       // lock
  int ranOut = 0;     // lock
  std::atomic<int> total{0};

  static void onHandOff(GstElement*, GstBuffer*, GstPad*, gpointer data) {
    auto* self = static_cast<HandOffs*>(data);
    std::unique_lock<std::mutex> locker(self->lock);
    const int mine = ++self->given;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, mine] {
          std::lock_guard<std::mutex> taking(self->lock);
          self->done = qMax(self->done, mine);
          self->taken.notify_all();
        },
        Qt::QueuedConnection);
    if (!self->taken.wait_for(locker, handOffLimit, [&] { return self->done >= mine; })) ++self->ranOut;
    ++self->total;
  }
};

}  // namespace

class ContainerMediaSourceTest : public QObject {
  Q_OBJECT

private slots:
  void aPauseWhileBuffersFlowLeavesTheGuiThreadFreeForTheSink() {
    StubStore store;
    store.fileSize = fileSize;
    ContainerMediaDevice device(7, store.source());
    QVERIFY(device.open(QIODevice::ReadOnly));
    const QUrl url = ContainerMediaSource::publish(&device);
    QVERIFY2(!url.isEmpty(), "the source element could not be registered");

    HandOffs handOffs;
    GstElement* pipeline = gst_pipeline_new("test");
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, url.toString().toUtf8().constData(), nullptr, nullptr);
    GstElement* sink = gst_element_factory_make("fakesink", nullptr);
    QVERIFY(pipeline && source && sink);
    g_object_set(sink, "signal-handoffs", TRUE, "sync", FALSE, nullptr);
    g_signal_connect(sink, "handoff", G_CALLBACK(&HandOffs::onHandOff), &handOffs);
    g_signal_connect(sink, "preroll-handoff", G_CALLBACK(&HandOffs::onHandOff), &handOffs);
    gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
    QVERIFY(gst_element_link(source, sink));
    const auto cleanup = qScopeGuard([&] {
      gst_element_set_state(pipeline, GST_STATE_NULL);
      gst_object_unref(pipeline);
      ContainerMediaSource::withdraw(&device);
    });
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    // Buffers flowing, each waiting for this thread.
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
      if (handOffs.total >= 50) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY2(handOffs.total >= 50, "the stream did not start");

    bool paused = false;
    QObject context;
    QElapsedTimer asked;
    asked.start();
    QVERIFY(ContainerMediaSource::pause(&device, &context, [&] {
      paused = true;
      loop.quit();
    }));
    const qint64 returnedMs = asked.elapsed();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    QVERIFY(paused);
    std::unique_lock<std::mutex> locker(handOffs.lock);
    QVERIFY2(handOffs.ranOut == 0, qPrintable(QStringLiteral("%1 hand-offs waited %2 s for the GUI thread in vain; "
                                                             "the pause returned after %3 ms")
                                                  .arg(handOffs.ranOut)
                                                  .arg(handOffLimit.count())
                                                  .arg(returnedMs)));
    locker.unlock();
    GstState state = GST_STATE_VOID_PENDING;
    gst_element_get_state(pipeline, &state, nullptr, 0);
    QCOMPARE(state, GST_STATE_PAUSED);
  }
};

QTEST_GUILESS_MAIN(ContainerMediaSourceTest)
#include "ContainerMediaSource_test.moc"
