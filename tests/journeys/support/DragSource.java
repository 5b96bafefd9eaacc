import java.awt.Frame;
import java.awt.datatransfer.DataFlavor;
import java.awt.datatransfer.Transferable;
import java.awt.dnd.DnDConstants;
import java.io.File;
import java.util.Arrays;

/** Plays a file manager: a small window in the screen's corner, out of which the given files can be dragged. */
public class DragSource {
  public static void main(String[] paths) {
    Transferable files = new Transferable() {
      public DataFlavor[] getTransferDataFlavors() {
        return new DataFlavor[] {DataFlavor.javaFileListFlavor};
      }

      public boolean isDataFlavorSupported(DataFlavor flavor) {
        return flavor.isFlavorJavaFileListType();
      }

      public Object getTransferData(DataFlavor flavor) {
        return Arrays.stream(paths).map(File::new).toList();
      }
    };
    Frame frame = new Frame("Files");
    java.awt.dnd.DragSource.getDefaultDragSource()
        .createDefaultDragGestureRecognizer(frame, DnDConstants.ACTION_COPY, drag -> drag.startDrag(null, files));
    frame.setBounds(0, 0, 200, 200);
    frame.setVisible(true);
  }
}
