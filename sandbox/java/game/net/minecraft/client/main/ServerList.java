package net.minecraft.client.main;

import java.io.ByteArrayOutputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;

/** Adds to servers.dat as the multiplayer screen does. The file must hold nothing but its list. */
final class ServerList {
  private static final Path FILE = Paths.get("servers.dat");
  private static final int END = 0;
  private static final int STRING = 8;
  private static final int LIST = 9;
  private static final int COMPOUND = 10;
  /** The root's tag, the list's tag and the type of its elements come first. */
  private static final int COUNT_OFFSET = 14;
  private static final int ENTRIES_OFFSET = COUNT_OFFSET + Integer.BYTES;

  static void add(String address) throws IOException {
    byte[] old = Files.exists(FILE) ? Files.readAllBytes(FILE) : new byte[ENTRIES_OFFSET + 1];
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    DataOutputStream out = new DataOutputStream(bytes);
    tag(out, COMPOUND, "");
    tag(out, LIST, "servers");
    out.writeByte(COMPOUND);
    out.writeInt(ByteBuffer.wrap(old).getInt(COUNT_OFFSET) + 1);
    out.write(old, ENTRIES_OFFSET, old.length - ENTRIES_OFFSET - 1);
    for (String key : new String[] {"name", "ip"}) {
      tag(out, STRING, key);
      out.writeUTF(address);
    }
    out.writeByte(END);
    out.writeByte(END);
    Files.write(FILE, bytes.toByteArray());
  }

  private static void tag(DataOutputStream out, int type, String name) throws IOException {
    out.writeByte(type);
    out.writeUTF(name);
  }
}
