package net.minecraft.client.main;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.PrintStream;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.time.LocalTime;

/**
 * Lines in the form of the game's own log or, once the logging configuration names an XML layout, events in the form
 * of the game's XML console, in which whatever is printed to the standard output is an event too.
 */
final class Log {
  private static final String THREAD = "Render thread";
  private static final String GAME_LOGGER = "ave";
  private static final PrintStream CONSOLE = System.out;
  private static final boolean XML = namesXmlLayout(System.getProperty("log4j.configurationFile"));

  static {
    if (XML) System.setOut(new PrintStream(new PrintedLines(), true));
  }

  static void info(String message) {
    write(GAME_LOGGER, "INFO", message, "");
  }

  static void error(String message, Throwable error) {
    StringWriter trace = new StringWriter();
    error.printStackTrace(new PrintWriter(trace, true));
    write(GAME_LOGGER, "ERROR", message, trace.toString());
  }

  private static synchronized void write(String logger, String level, String message, String trace) {
    if (!XML) {
      CONSOLE.printf("[%tT] [%s/%s]: %s%n%s", LocalTime.now(), THREAD, level, message, trace);
      return;
    }
    CONSOLE.print("<log4j:Event logger=\"" + attribute(logger) + "\" timestamp=\""
        + System.currentTimeMillis() + "\" level=\"" + level + "\" thread=\"" + attribute(THREAD) + "\">\n");
    CONSOLE.print("  <log4j:Message>" + characterData(message) + "</log4j:Message>\n");
    if (!trace.isEmpty()) CONSOLE.print("  <log4j:Throwable>" + characterData(trace) + "</log4j:Throwable>\n");
    CONSOLE.print("</log4j:Event>\n");
    CONSOLE.flush();
  }

  private static String attribute(String value) {
    return value.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace("\"", "&quot;");
  }

  /** A "]]>" inside ends one section and starts the next. */
  private static String characterData(String text) {
    return "<![CDATA[" + text.replace("]]>", "]]>]]&gt;<![CDATA[") + "]]>";
  }

  private static boolean namesXmlLayout(String configuration) {
    try {
      return configuration != null && new String(Files.readAllBytes(Paths.get(configuration)),
          StandardCharsets.UTF_8).contains("XMLLayout");
    } catch (IOException unreadable) {
      return false;
    }
  }

  /** Each line printed to the standard output becomes one event, as the game's logging makes it. */
  private static final class PrintedLines extends OutputStream {
    private final ByteArrayOutputStream line = new ByteArrayOutputStream();

    @Override
    public synchronized void write(int b) {
      if (b != '\n') {
        line.write(b);
        return;
      }
      Log.write("STDOUT", "INFO", "[STDOUT]: " + new String(line.toByteArray(), StandardCharsets.UTF_8), "");
      line.reset();
    }
  }
}
