import java.net.InetSocketAddress;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.security.KeyStore;
import javax.net.ssl.KeyManagerFactory;
import javax.net.ssl.SSLContext;
import javax.net.ssl.TrustManagerFactory;

/** Asks a server on loopback whose certificate, trusted here, names another host. */
public class Main {
  public static void main(String[] arguments) throws Exception {
    var keys = KeyStore.getInstance("PKCS12");
    try (var file = new java.io.FileInputStream(arguments[0])) { keys.load(file, "changeit".toCharArray()); }
    var keyManagers = KeyManagerFactory.getInstance("PKIX");
    keyManagers.init(keys, "changeit".toCharArray());
    var trustManagers = TrustManagerFactory.getInstance("PKIX");
    trustManagers.init(keys);
    var tls = SSLContext.getInstance("TLS");
    tls.init(keyManagers.getKeyManagers(), trustManagers.getTrustManagers(), null);
    var server = com.sun.net.httpserver.HttpsServer.create(new InetSocketAddress("127.0.0.1", 0), 0);
    server.setHttpsConfigurator(new com.sun.net.httpserver.HttpsConfigurator(tls));
    server.createContext("/", exchange -> { exchange.sendResponseHeaders(204, -1); exchange.close(); });
    server.start();
    var client = HttpClient.newBuilder().sslContext(tls).build();
    var address = URI.create("https://127.0.0.1:" + server.getAddress().getPort() + "/");
    try {
      var answer = client.send(HttpRequest.newBuilder(address).build(), HttpResponse.BodyHandlers.discarding());
      System.out.println("answered " + answer.statusCode());
    } catch (java.io.IOException refused) {
      System.out.println("refused: " + refused.getMessage());
    }
    server.stop(0);
  }
}
