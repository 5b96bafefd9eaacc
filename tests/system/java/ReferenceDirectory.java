import java.io.*;
import java.net.*;
import java.nio.file.*;

/** An LDAP server on loopback that answers every search with a reference to a class at an address it serves. */
public class Main {
  static byte[] tlv(int tag, byte[]... parts) throws IOException {
    var content = new ByteArrayOutputStream();
    for (byte[] part : parts) content.write(part);
    var out = new ByteArrayOutputStream();
    out.write(tag);
    int length = content.size();
    if (length < 128) out.write(length); else { out.write(0x82); out.write(length >> 8); out.write(length & 0xFF); }
    content.writeTo(out);
    return out.toByteArray();
  }

  static byte[] text(String value) throws IOException { return tlv(0x04, value.getBytes("UTF-8")); }

  static byte[] attribute(String type, String value) throws IOException {
    return tlv(0x30, text(type), tlv(0x31, text(value)));
  }

  static int length(DataInputStream in) throws IOException {
    int first = in.readUnsignedByte();
    if (first < 128) return first;
    int value = 0;
    for (int i = 0; i < (first & 0x7F); i++) value = value << 8 | in.readUnsignedByte();
    return value;
  }

  static void answer(Socket client, String codebase) throws IOException {
    var in = new DataInputStream(client.getInputStream());
    var out = client.getOutputStream();
    while (in.read() == 0x30) {
      byte[] message = new byte[length(in)];
      in.readFully(message);
      byte[] id = tlv(0x02, java.util.Arrays.copyOfRange(message, 2, 2 + message[1]));
      int operation = message[2 + message[1]] & 0xFF;
      byte[] done = tlv(0x0A, new byte[] {0});
      if (operation == 0x60) out.write(tlv(0x30, id, tlv(0x61, done, text(""), text(""))));
      if (operation != 0x63) continue;
      out.write(tlv(0x30, id, tlv(0x64, text("cn=game"), tlv(0x30,
          attribute("objectClass", "javaNamingReference"), attribute("javaClassName", "Payload"),
          attribute("javaFactory", "Payload"), attribute("javaCodeBase", codebase)))));
      out.write(tlv(0x30, id, tlv(0x65, done, text(""), text(""))));
    }
  }

  public static void main(String[] arguments) throws Exception {
    var loopback = InetAddress.getLoopbackAddress();
    var web = com.sun.net.httpserver.HttpServer.create(new InetSocketAddress(loopback, 0), 0);
    web.createContext("/", exchange -> {
      byte[] body = Files.readAllBytes(Path.of("served", exchange.getRequestURI().getPath()));
      exchange.sendResponseHeaders(200, body.length);
      exchange.getResponseBody().write(body);
      exchange.close();
    });
    web.start();
    var directory = new ServerSocket(0, 1, loopback);
    String codebase = "http://127.0.0.1:" + web.getAddress().getPort() + "/";
    var server = new Thread(() -> {
      try (var client = directory.accept()) { answer(client, codebase); } catch (IOException ignored) {}
    });
    server.setDaemon(true);
    server.start();
    try {
      new javax.naming.InitialContext().lookup("ldap://127.0.0.1:" + directory.getLocalPort() + "/cn=game");
    } catch (Exception refused) {
      System.out.println(refused);
    }
    web.stop(0);
  }
}
