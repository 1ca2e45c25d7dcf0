// The page's "Saves…": the saves as the browser's storage holds them (every
// tab's), to download, upload and delete. What an upload may be called and
// whether it is a save at all the game decides (web/main.cpp); this only
// asks it and says the answer.

// The game's answer on an upload's name: "+name" taken, "-reason" refused.
export function nameVerdict(answer) {
  if (typeof answer !== 'string' || answer.length < 2) return { refused: 'the game gave no answer' };
  return answer[0] === '+' ? { name: answer.slice(1) } : { refused: answer.slice(1) };
}

// What the page says of an upload, from the game's two answers.
export function uploadVerdict(fileName, nameAnswer, trouble) {
  const name = nameVerdict(nameAnswer);
  if (name.refused) return { refused: `${fileName} cannot be a save's name: ${name.refused}` };
  if (trouble) return { refused: `${fileName} is no saved game of this edition: ${trouble}` };
  return { name: name.name };
}

export function createSaves(elements, game) {
  const { list, message, upload } = elements;
  let links = [];  // the object URLs of the last listing, let go at the next

  async function saves() {
    const store = game.storage();
    if (!store) return [];
    const files = await store.list();
    return files.filter((s) => /\.sav$/i.test(s.name));
  }

  function row(save, store) {
    const tr = document.createElement('tr');
    const name = document.createElement('td');
    name.textContent = save.name;
    const bytes = document.createElement('td');
    bytes.textContent = String(save.bytes);
    const actions = document.createElement('td');
    const link = document.createElement('a');
    link.textContent = 'Download';
    link.download = save.name;
    link.dataset.save = save.name;
    link.href = URL.createObjectURL(new Blob([store.read(save.name)], { type: 'application/octet-stream' }));
    links.push(link.href);
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.textContent = 'Delete';
    remove.dataset.remove = save.name;
    remove.setAttribute('aria-label', `Delete ${save.name}`);
    remove.addEventListener('click', () => removeSave(save.name).catch(say));
    actions.append(link, ' ', remove);
    tr.append(name, bytes, actions);
    return tr;
  }

  function say(e) {
    message.textContent = typeof e === 'string' ? e : `The browser's storage failed: ${(e && e.name) || e}`;
  }

  async function show() {
    const files = await saves();
    const store = game.storage();
    list.textContent = '';
    links.forEach((url) => URL.revokeObjectURL(url));
    links = [];
    for (const save of files) list.appendChild(row(save, store));
    if (!list.children.length) {
      const tr = document.createElement('tr');
      const td = document.createElement('td');
      td.colSpan = 3;
      td.textContent = 'No saves yet: F5 in the game saves one.';
      tr.appendChild(td);
      list.appendChild(tr);
    }
  }

  async function removeSave(name) {
    if (!confirm(`Delete the save ${name}? It cannot be had back.`)) return;
    await game.storage().remove(name);
    message.textContent = `${name} is deleted.`;
    await show();
  }

  async function take(file) {
    const store = game.storage();
    if (!store) {
      say('The game is not loaded yet.');
      return;
    }
    // The load reads a save's first bytes and no more: only those are
    // read from the file, checked and stored, however large the file.
    const bytes = new Uint8Array(await file.slice(0, game.saveSize()).arrayBuffer());
    const verdict = uploadVerdict(file.name, game.uploadName(file.name), game.saveTrouble(bytes));
    if (verdict.refused) {
      say(verdict.refused);
      return;
    }
    const name = verdict.name;
    if ((await saves()).some((s) => s.name === name) && !confirm(`Replace the save ${name}?`)) {
      say('Nothing was replaced.');
      return;
    }
    try {
      await store.write(name, bytes);
      say(`${name} is saved; load it in the game with F7.`);
    } catch (e) {
      say(`The browser did not keep ${name}: ${(e && e.name) || e}`);
    }
    await show();
  }

  upload.addEventListener('change', () => {
    const file = upload.files[0];
    if (!file) return;
    take(file).catch(say).finally(() => { upload.value = ''; });
  });

  return { show, saves, say };
}
