// SPDX-License-Identifier: GPL-3.0-or-later
// Where a scene file lays out its buttons, so that the tests click where a player would. Every
// object's rect is "x y w h" in its parent (or "fill"), on the 1920×1080 reference canvas.
import { readFileSync } from "node:fs";

const kWidth = 1920;
const kHeight = 1080;

function attribute(tag, name) {
  const m = tag.match(new RegExp(`\\s${name}="([^"]*)"`));
  return m ? m[1] : undefined;
}

// The absolute rect of the first object carrying a button bound to `binding`.
export function buttonRect(sceneFile, binding) {
  const text = readFileSync(sceneFile, "utf8").replace(/<!--[\s\S]*?-->/g, "");
  const stack = [{ x: 0, y: 0, w: kWidth, h: kHeight }];
  for (const m of text.matchAll(/<(\/?)([A-Za-z][\w-]*)([^>]*?)(\/?)>/g)) {
    const [, closing, name, rest, selfClosing] = m;
    if (name === "object") {
      if (closing) {
        stack.pop();
        continue;
      }
      const parent = stack[stack.length - 1];
      const rect = attribute(rest, "rect");
      let box = parent;
      if (rect && rect !== "fill") {
        const [x, y, w, h] = rect.split(/\s+/).map(Number);
        box = { x: parent.x + x, y: parent.y + y, w, h };
      }
      if (!selfClosing) stack.push(box);
    } else if (name === "button" && attribute(rest, "onClick") === binding) {
      return stack[stack.length - 1];
    }
  }
  throw new Error(`no button bound to ${binding} in ${sceneFile}`);
}

// Where that reference point falls in a page of that size, the canvas letterboxed in it.
export function pagePoint(x, y, pageWidth, pageHeight) {
  const scale = Math.min(pageWidth / kWidth, pageHeight / kHeight);
  return {
    x: (pageWidth - kWidth * scale) / 2 + x * scale,
    y: (pageHeight - kHeight * scale) / 2 + y * scale,
  };
}
