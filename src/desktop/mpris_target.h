#pragma once

// What the MPRIS2 service needs from the program: its playback state, what plays, the volume
// and the commands a desktop sends. The application implements it over the main window and
// the player; the window itself knows nothing of MPRIS.

#include <QString>

enum class MprisPlayback { Stopped, Playing, Paused };

class MprisTarget {
 public:
  virtual ~MprisTarget() = default;

  virtual MprisPlayback playback() const = 0;
  // The chosen channel's name; "" when no channel is chosen.
  virtual QString channelName() const = 0;
  // A name for the chosen channel that stays the same while it is chosen (letters, digits, "_").
  virtual QString channelKey() const = 0;
  // What the stream says is playing now; "" when it says nothing.
  virtual QString nowPlaying() const = 0;
  // A file:// address of the program's icon; "" when none is installed.
  virtual QString artUrl() const = 0;

  // Output level from 0.0 to 1.0, the same value the window's volume control shows.
  virtual double volume() const = 0;
  virtual void setVolume(double level) = 0;

  virtual bool canPlay() const = 0;
  virtual bool canGoNext() const = 0;
  virtual bool canGoPrevious() const = 0;

  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  // The next or previous channel of the visible list; it plays at once if something played.
  virtual void next() = 0;
  virtual void previous() = 0;
  virtual void raise() = 0;
  virtual void quit() = 0;
};
