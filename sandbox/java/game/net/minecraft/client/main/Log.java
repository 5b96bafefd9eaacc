package net.minecraft.client.main;

import java.time.LocalTime;

/** Lines in the form of the game's own log. */
final class Log {
  static void info(String message) {
    System.out.printf("[%tT] [Render thread/INFO]: %s%n", LocalTime.now(), message);
  }
}
