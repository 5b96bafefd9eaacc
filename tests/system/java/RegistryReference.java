import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.file.Files;
import java.nio.file.Path;

/** An RMI registry on loopback, on the port given, that holds a reference to a class at an address that it serves
 * from "served/"; then looks the reference up. */
public class Main {
  /** Keeps the registry and what it exports on loopback. */
  static class Loopback extends java.rmi.server.RMISocketFactory {
    public Socket createSocket(String host, int port) throws java.io.IOException { return new Socket(host, port); }

    public ServerSocket createServerSocket(int port) throws java.io.IOException {
      return new ServerSocket(port, 0, InetAddress.getLoopbackAddress());
    }
  }

  public static void main(String[] arguments) throws Exception {
    java.rmi.server.RMISocketFactory.setSocketFactory(new Loopback());
    var web = com.sun.net.httpserver.HttpServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
    web.createContext("/", exchange -> {
      byte[] body = Files.readAllBytes(Path.of("served", exchange.getRequestURI().getPath()));
      exchange.sendResponseHeaders(200, body.length);
      exchange.getResponseBody().write(body);
      exchange.close();
    });
    web.start();
    int port = Integer.parseInt(arguments[0]);
    var registry = java.rmi.registry.LocateRegistry.createRegistry(port);
    var codebase = "http://127.0.0.1:" + web.getAddress().getPort() + "/";
    registry.bind("game", new com.sun.jndi.rmi.registry.ReferenceWrapper(new javax.naming.Reference("Payload", "Payload", codebase)));
    try {
      new javax.naming.InitialContext().lookup("rmi://127.0.0.1:" + port + "/game");
    } catch (Exception refused) {
      System.out.println(refused);
    }
    web.stop(0);
    System.exit(0);
  }
}
