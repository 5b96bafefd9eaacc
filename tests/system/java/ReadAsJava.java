import java.nio.file.Files;
import java.nio.file.FileSystems;
import java.nio.file.Path;
import java.util.zip.ZipException;
import java.util.zip.ZipFile;

/** Prints the mod descriptor that Java's zip file reader, and its zip file system, find in a jar or in a jar nested
 * in it under the name given, as the loaders look it up. */
public class Main {
  static String descriptor(Path jar) throws Exception {
    try (var zip = new ZipFile(jar.toFile())) {
      return new String(zip.getInputStream(zip.getEntry("fabric.mod.json")).readAllBytes());
    }
  }

  static void readNested(Path jar, String name, Path nested) throws Exception {
    try (var zip = new ZipFile(jar.toFile())) {
      var entry = zip.getEntry(name);
      if (entry == null) return;
      Files.write(nested, zip.getInputStream(entry).readAllBytes());
      System.out.println("zip file reads " + descriptor(nested));
    }
  }

  static void readNestedAsFiles(Path jar, String name, Path nested) throws Exception {
    try (var files = FileSystems.newFileSystem(jar)) {
      var inner = files.getPath(name);
      if (!Files.exists(inner)) return;
      Files.write(nested, Files.readAllBytes(inner));
      System.out.println("zip file system reads " + descriptor(nested));
    } catch (ZipException refused) {
      System.out.println("zip file system refuses the jar: " + refused.getMessage());
    }
  }

  public static void main(String[] arguments) throws Exception {
    var jar = Path.of(arguments[0]);
    if (arguments.length == 1) {
      System.out.println("zip file reads " + descriptor(jar));
      return;
    }
    var nested = Files.createTempFile(jar.getParent(), "nested", ".jar");
    readNested(jar, arguments[1], nested);
    readNestedAsFiles(jar, arguments[1], nested);
  }
}
