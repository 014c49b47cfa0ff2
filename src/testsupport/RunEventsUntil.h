#pragma once

// Turns the event loop as the program does until `done` says so or the timeout
// passes. Not QTest::qWait: that sleeps between its turns, and a player's
// source does its reads in the GUI thread's turns. Rule: `done` is asked
// between turns, never from inside one of its own.

#include <QEventLoop>
#include <QObject>
#include <QTimer>

template <typename Done>
void runEventsUntil(Done done, int timeout) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
  poll.start(20);
  loop.exec();
}
