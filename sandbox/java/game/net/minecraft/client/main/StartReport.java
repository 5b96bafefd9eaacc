package net.minecraft.client.main;

import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;

/** Tells a test how the game was started: a kind and a value on each line. Not in the log, since it holds tokens. */
final class StartReport {
  private static final String FILE = "sandbox-report.txt";

  static void write(List<String> arguments) throws IOException {
    List<String> lines = new ArrayList<>();
    ManagementFactory.getRuntimeMXBean().getInputArguments().forEach(option -> lines.add("jvm " + option));
    lines.add("classpath " + System.getProperty("java.class.path"));
    lines.add("main " + System.getProperty("sun.java.command").split(" ")[0]);
    arguments.forEach(argument -> lines.add("game " + argument));
    System.getenv().forEach((name, value) -> lines.add("env " + name + "=" + value));
    Files.move(Files.write(Paths.get(FILE + ".tmp"), lines), Paths.get(FILE), StandardCopyOption.ATOMIC_MOVE);
  }
}
